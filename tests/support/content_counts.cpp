#include "support/content_counts.h"

#include "engine/content/data.h"

#include <fmt/core.h>

#include <filesystem>

namespace game {

int maps_in_content() {
    int count = 0;
    while (std::filesystem::exists(fmt::format("{}/content/scenes/Level{}.yaml", SKARROW_SOURCE_DIR, count))) ++count;
    return count;
}

int vehicles_in_content() {
    const engine::Data start_point =
        engine::read_data_file(SKARROW_SOURCE_DIR "/content/vorn/prefab/racing/StartPoint.yaml");
    return static_cast<int>(start_point.find("StartPoint")->find("cars")->list().size());
}

} // namespace game
