#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

/// Keeps its object's audio source as loud as a volume slider of the older settings screen says.
class StoredVolume final : public Component {
public:
    enum class Kind { effects, music };

    Kind kind = Kind::effects;
    /// The source's volume with the slider at its top.
    float full = 1;

    static void describe(Schema<StoredVolume>& schema);

private:
    void on_enable() override { update(); }
    void update() override;
};

/// Puts the selected vehicle's picture in its object's image whenever it is shown.
class SelectedCarImage final : public Component {
public:
    std::vector<Sprite> pictures;

    static void describe(Schema<SelectedCarImage>& schema);

private:
    void on_enable() override;
};

} // namespace game
