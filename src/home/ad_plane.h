#pragma once

#include "core/game.h"

namespace game {

/// Counts down from 5 to 0 over its parent's siblings, and then hides a panel.
class AdPlane final : public Component {
public:
    Ref<Text> mText;
    Ref<Object> adPlane;

    static void describe(Schema<AdPlane>& schema);

private:
    void on_enable() override;
    void update() override;
    Routine count_down();
};

} // namespace game
