/*
 * Counts maps by probing numbered scene files from 0 until one is missing, so Level0, Level1 and
 * Level3 give 2, and counts vehicles by the list read from the start point's prefab.
 */
#include "support/content_counts.h"

#include "engine/content/data.h"
#include "race/start_point.h"

#include <fmt/core.h>

#include <filesystem>

namespace game {

int maps_in_content() {
    int count = 0;
    while (std::filesystem::exists(fmt::format("{}/content/scenes/Level{}.yaml", SKARROW_SOURCE_DIR, count))) ++count;
    return count;
}

std::vector<std::string> vehicles_in_content_list() {
    return StartPoint::vehicle_templates(engine::read_data_file(
        fmt::format("{}/content/vorn/prefab/{}.yaml", SKARROW_SOURCE_DIR, StartPoint::template_path)));
}

int vehicles_in_content() {
    return static_cast<int>(vehicles_in_content_list().size());
}

} // namespace game
