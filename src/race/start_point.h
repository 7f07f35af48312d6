#pragma once

#include "core/game.h"
#include "race/game_data.h"

namespace game {

/// Puts the selected vehicle on the road, where it stands itself.
class StartPoint final : public Component {
public:
    std::array<Template, game_data::vehicle_count> cars;

    static void describe(Schema<StartPoint>& schema);

private:
    void start() override;
};

} // namespace game
