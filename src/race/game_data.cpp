/*
 * Builds an upgrade curve by adding one rounded step again and again.
 */
#include "race/game_data.h"

#include "engine/platform/text.h"

namespace game {

game_data::Curve game_data::generate_list(float min, float max) {
    const auto step = static_cast<float>(engine::parse_number(engine::fixed_text((max - min) / level, 2)).value());
    Curve curve{min};
    // Nine steps are added, so 1200 to 2000 ends at 1920.
    for (std::size_t index = 1; index < curve.size(); ++index) curve[index] = curve[index - 1] + step;
    return curve;
}

} // namespace game
