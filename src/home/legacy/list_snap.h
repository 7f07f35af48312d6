#pragma once

#include "core/game.h"

namespace game {

/// Brings the scroll view on its object to rest with a child of the content in the middle, so that there is never any
/// doubt which one is meant. The content and its children are anchored at the centre.
class ListSnap final : public Component {
public:
    static void describe(Schema<ListSnap>& schema);

    /// Glides to that child, or to the nearest that exists.
    void focus(int index);

private:
    void on_drag_begin(const Pointer&) override;
    void on_drag_end(const Pointer&) override;

    Object& content() const;
};

} // namespace game
