#include "engine/render/driver_warmup.h"

#include "engine/platform/window.h"
#include "engine/render/gpu.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(DriverWarmupTest, EveryStateIsDrawnOnSpareContextsWhileTheWindowKeepsItsOwn) {
    WindowOptions options;
    options.offscreen = true;
    Window window(options);
    std::vector<std::unique_ptr<SpareContext>> spares = window.make_spare_contexts(2);
    ASSERT_EQ(spares.size(), 2U);
    {
        DriverWarmup warmup(std::move(spares));
        warmup.wait();
        // A spare left current here would be refused to its thread, which would then draw nothing.
        EXPECT_EQ(warmup.states_drawn(), DriverWarmup::every_state().size());
    }

    // The window's context still draws on this thread.
    Gpu gpu;
    DrawList list;
    const Color red{1, 0, 0, 1};
    list.add({Shape::Kind::upright_quad,
              {nullptr, false, false, false, Rect{{}, {8, 8}}},
              {Vertex{{0, 0}, {}, red}, Vertex{{8, 0}, {}, red}, Vertex{{8, 8}, {}, red}, Vertex{{0, 8}, {}, red}}});
    list.finish();
    const Pixmap pixels = gpu.capture(list, {8, 8});
    EXPECT_THAT(std::vector<std::uint8_t>(pixels.at(3, 3), pixels.at(3, 3) + 4), testing::ElementsAre(255, 0, 0, 255));
}

} // namespace
} // namespace engine
