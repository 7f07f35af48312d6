/*
 * Draws small lists of shapes off screen, captures them and compares exact pixel colours. Shapes
 * go into a DrawList, which is finished before Gpu::capture turns it into a Pixmap. Positions
 * count up from the bottom, while the captured rows count down from the top. The last test checks
 * how a picture is extended, without drawing it.
 */
#include "engine/render/gpu.h"

#include "engine/platform/window.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

using testing::ElementsAre;

/// One texel in each of red, green, blue and white, in rows of two.
Pixmap corners() {
    Pixmap pixels(2, 2);
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int texel = 0; texel < 4; ++texel) std::copy_n(colours[texel], 4, pixels.at(texel % 2, texel / 2));
    return pixels;
}

/// The pixels at the corners of `texture`, filtered and stretched over 16 pixels each way.
std::string corners_drawn(Gpu& gpu, const Texture& texture) {
    constexpr float side = 16;
    // v counts from the picture's first row and y from the bottom of the screen, so 1 - y puts the
    // first row on the upper edge. White leaves the texels' colours as they are.
    const auto corner = [](float x, float y) { return Vertex{{x * side, y * side}, {x, 1 - y}, Color{1, 1, 1, 1}}; };
    DrawList list;
    list.add({Shape::Kind::upright_quad,
              {&texture, false, false, false, Rect{{}, {side, side}}},
              {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}});
    list.finish();
    const Pixmap shot = gpu.capture(list, {side, side});
    std::string colours;
    for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
        const std::uint8_t* pixel = shot.at(x, y);
        colours += fmt::format("{:02X}{:02X}{:02X} ", pixel[0], pixel[1], pixel[2]);
    }
    return colours;
}

/// Drawing off screen, with no window shown.
class GpuTest : public testing::Test {
protected:
    static WindowOptions offscreen() {
        WindowOptions options;
        options.offscreen = true;
        return options;
    }

    // Must stay ahead of gpu: members are built in this order and destroyed in reverse, so the
    // window's graphics context is there for as long as gpu is.
    const Window window{offscreen()};
    Gpu gpu;
};

TEST_F(GpuTest, APictureWithSidesThatArePowersOfTwoIsClampedToItsEdgesAlsoAfterTheyAreWritten) {
    // Each texel covers 8 pixels, so the centre of pixel 0 lies at 0.0625 of a texel, short of the
    // texel's middle at 0.5. Sampling that wrapped round would mix in about 44% of the opposite
    // texel.
    Texture texture(corners(), false);
    EXPECT_EQ(texture.size(), (Vec2{2, 2}));
    // Filtered past the last texel's middle, each corner pixel takes only that texel.
    EXPECT_EQ(corners_drawn(gpu, texture), "FF0000 00FF00 0000FF FFFFFF ");

    // A new right column, and a new bottom row, reach past the edges as the first ones did.
    Pixmap column(1, 2);
    std::fill(column.rgba.begin(), column.rgba.end(), 255);
    texture.write(1, 0, column);
    Pixmap row(2, 1);
    for (int x = 0; x < 2; ++x) std::copy_n(std::array<std::uint8_t, 4>{0, 0, 0, 255}.data(), 4, row.at(x, 0));
    texture.write(0, 1, row);
    EXPECT_EQ(corners_drawn(gpu, texture), "FF0000 FFFFFF 000000 000000 ");
}

TEST_F(GpuTest, AFirstRectangleOfOneColourOverTheScreenIsClearedToAndTheRestOfItsBatchStillDrawn) {
    constexpr float side = 8;
    const DrawState plain{nullptr, false, false, false, Rect{{}, {side, side}}};
    const auto vertex = [](float x, float y, Color color) { return Vertex{{x * side, y * side}, {}, color}; };
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    const auto colour_at = [&](const Pixmap& shot, int x, int y) {
        const std::uint8_t* pixel = shot.at(x, y);
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2], pixel[3]);
    };

    DrawList filled;
    filled.add({Shape::Kind::upright_quad,
                plain,
                {vertex(0, 0, red), vertex(1, 0, red), vertex(1, 1, red), vertex(0, 1, red)}});
    // Covers x 4 to 8 and y 0 to 4, the lower right of the capture: pixel (6, 6) falls inside and
    // (1, 1) outside.
    filled.add({Shape::Kind::upright_quad,
                plain,
                {vertex(0.5f, 0, green), vertex(1, 0, green), vertex(1, 0.5f, green), vertex(0.5f, 0.5f, green)}});
    filled.finish();
    // Both rectangles must share a batch, or the test would not show that clearing for the first
    // keeps the second.
    ASSERT_EQ(filled.batches.size(), 1U);
    const Pixmap shot = gpu.capture(filled, {side, side});
    EXPECT_EQ(colour_at(shot, 1, 1), "FF0000FF");
    EXPECT_EQ(colour_at(shot, 6, 6), "00FF00FF");

    // Two triangles that reach every side of the screen, but cover only half of it.
    DrawList half;
    // A triangle uses three corners, so the fourth stays empty. These two have six vertices and
    // the bounds of the whole screen, as a rectangle would. Pixel (5, 2) has its centre at (5.5,
    // 5.5), beyond the diagonal x + y = 8, so it must stay black.
    half.add({Shape::Kind::triangle, plain, {vertex(0, 0, red), vertex(1, 0, red), vertex(0, 1, red), {}}});
    half.add({Shape::Kind::triangle, plain, {vertex(0, 0, red), vertex(1, 0, red), vertex(0, 1, red), {}}});
    half.add({Shape::Kind::triangle, plain, {vertex(1, 1, green), vertex(0.9f, 1, green), vertex(1, 0.9f, green), {}}});
    half.finish();
    EXPECT_EQ(colour_at(gpu.capture(half, {side, side}), 5, 2), "000000FF");
}

TEST_F(GpuTest, APictureOnTexelsPutsEachTexelOnItsOwnPixelAcrossTheWidestPicture) {
    // A colour of its own in each column, and a side that is stored one texel wider.
    constexpr int width = 4096;
    Pixmap columns(width, 1);
    for (int x = 0; x < width; ++x) {
        // Red and green hold the low and high bytes of x, which keeps 4096 columns distinct: 300
        // gives 44 and 1.
        const std::array<std::uint8_t, 4> colour{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                                 static_cast<std::uint8_t>(x * 7), 255};
        std::copy_n(colour.data(), 4, columns.at(x, 0));
    }
    const Texture texture(columns, false);
    constexpr auto side = static_cast<float>(width);
    const auto corner = [](float x, float y) { return Vertex{{x * side, y}, {x, 1 - y}, Color()}; };
    DrawList list;
    list.add({Shape::Kind::upright_quad,
              {&texture, false, false, true, Rect{{}, {side, 1}}},
              {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}});
    list.finish();
    const Pixmap shot = gpu.capture(list, {side, 1});
    int misplaced = 0;
    // If the coordinates ignored the extra stored texel, column x would be off by about x / 4096
    // of a texel, half a texel midway. Counting gives one failure instead of thousands.
    for (int x = 0; x < width; ++x) misplaced += !std::equal(columns.at(x, 0), columns.at(x, 0) + 3, shot.at(x, 0));
    EXPECT_EQ(misplaced, 0);
}

TEST_F(GpuTest, APictureIsExtendedByRepeatingItsLastColumnAndRow) {
    const Pixmap extended = corners().extended(3, 4);
    EXPECT_EQ(extended.width, 3);
    EXPECT_EQ(extended.height, 4);
    std::string reds;
    for (int y = 0; y < extended.height; ++y)
        for (int x = 0; x < extended.width; ++x) reds += extended.at(x, y)[0] != 0 ? 'R' : '.';
    // Red and white have a red channel, green and blue have none, so the source reads "R." over
    // ".R". Repeating its last column and its last row gives this pattern.
    EXPECT_EQ(reds, "R.."
                    ".RR"
                    ".RR"
                    ".RR");
    EXPECT_THAT(std::vector<std::uint8_t>(extended.at(2, 3), extended.at(2, 3) + 4), ElementsAre(255, 255, 255, 255));
}

} // namespace
} // namespace engine
