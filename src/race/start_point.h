#pragma once

#include "core/game.h"

namespace game {

/// Puts the selected vehicle on the road, where it stands itself.
class StartPoint final : public Component {
public:
    /// Every vehicle of the game: its index is its place here.
    std::vector<Template> cars;

    static void describe(Schema<StartPoint>& schema);

    /// How many vehicles the start point's template lists.
    static int vehicle_count();

private:
    void start() override;
};

} // namespace game
