#pragma once

#include "core/game.h"

namespace game {

/// Puts the selected vehicle on the road, where it stands itself.
class StartPoint final : public Component {
public:
    /// Every vehicle of the game: its index is its place here.
    std::vector<Template> cars;

    static void describe(Schema<StartPoint>& schema);

    static constexpr const char* template_path = "racing/StartPoint";

    /// How many vehicles the start point's template lists.
    static int vehicle_count();
    /// The paths of the vehicles' templates, read from the start point's template tree. Raises an `Error` when it lists
    /// none. This is the one reader of that list that does without a running game.
    static std::vector<std::string> vehicle_templates(const Data& start_point);

private:
    void start() override;
};

} // namespace game
