#pragma once

#include "engine/base/log.h"
#include "engine/content/schema.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace engine {

/// A running engine at 1920x1080 with an empty world and settings in memory. It finds the game's content, and before
/// that whatever the test writes. An error left in the log fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void frames(int count, double seconds_each = 1.0 / 60);
    void wait(double seconds, int fps = 60);

    /// Writes a file below the content root, as in "scenes/Next.yaml" or "vorn/prefab/part.yaml".
    void write_content(const std::string& path, std::string_view text);
    /// Instantiates a template written in YAML.
    Object& build(std::string_view yaml, Ref<Object> parent = {});

    std::filesystem::path folder_;
    std::unique_ptr<Engine> engine_;

private:
    int templates_written_ = 0;
};

} // namespace engine
