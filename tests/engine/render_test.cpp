#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/raster_cache.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "support/engine_test.h"

#include <fmt/core.h>

#include <optional>

namespace engine {
namespace {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::get().size = {480, 270};
        // Red on the left half and blue on the right, inside a clear border a tenth wide.
        write_content("vorn/sprite/halves.svg",
                      R"(<svg viewBox="0 0 1000 1000">)"
                      R"(<rect x="100" y="100" width="400" height="800" fill="#f00"/>)"
                      R"(<rect x="500" y="100" width="400" height="800" fill="#00f"/></svg>)");
        // A field of view of 90 degrees at a distance of 13.5 shows 10 pixels a unit.
        build("{position: [0, 0, -13.5], Camera: {field_of_view: 90, sky_top: '#00FF00', sky_bottom: '#00FF00'}}");
    }

    /// The colours along the middle row, at those distances from the middle of the screen.
    std::string colors_at(std::initializer_list<int> offsets) {
        frames(1);
        const Pixmap shot = Screen::get().capture();
        std::string colors;
        for (const int offset : offsets) {
            const std::uint8_t* pixel = shot.at(shot.width / 2 + offset, shot.height / 2 - 2);
            colors += fmt::format("{:X}{:X}{:X} ", pixel[0] >> 4, pixel[1] >> 4, pixel[2] >> 4);
        }
        return colors;
    }
};

TEST_F(RenderTest, SpritesShrinkWithDepthAndSortByLayerThenOrder) {
    build("{SpriteRenderer: {sprite: halves, layer: Foreground}, position: [0, 0, 13.5], angle: 180}");
    build("{SpriteRenderer: {sprite: halves, order: 9}}");
    build("{SpriteRenderer: {sprite: halves, order: 8, color: '#000000'}, scale: 1.5}");
    EXPECT_EQ(colors_at({-70, -50, -30, -10, 10, 30}), "0F0 000 F00 00F F00 00F ");
}

TEST_F(RenderTest, AMeshRepeatsItsTextureAndIsSharedUntilACloneTakesItsOwn) {
    Object& strip = build("{MeshFilter: , MeshRenderer: {material: halves}}");
    Mesh& mesh = strip.get<MeshFilter>()->own_mesh();
    mesh.vertices = {{0, -5}, {0, 5}, {20, -5}, {20, 5}};
    mesh.uv = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
    mesh.triangles = {0, 1, 2, 1, 3, 2};
    mesh.recompute_bounds();
    EXPECT_EQ(colors_at({30, 70, 100, 130, 170}), "F00 00F 0F0 F00 00F ");

    MeshFilter& copy = *clone(strip).get<MeshFilter>();
    EXPECT_EQ(copy.shared_mesh().get(), &mesh);
    copy.own_mesh().clear();
    EXPECT_EQ(mesh.vertices.size(), 4U);
    EXPECT_TRUE(copy.shared_mesh()->vertices.empty());
}

TEST_F(RenderTest, TrianglesThatMakeAnUprightRectangleAreDrawnAsOneQuadForEachRepeatOfTheirPicture) {
    // Off screen, the graphics open at the first capture.
    Screen::get().capture();
    RasterCache rasters;
    GlyphAtlas glyphs;
    const Sprite halves = Sprite::find("halves");
    const auto raster = [&](bool repeats) {
        while (!rasters.find(halves, {64, 64}, repeats)) rasters.make_missing();
        return rasters.find(halves, {64, 64}, repeats);
    };
    // Corners of the rectangle from (10, 20) to (110, 70), counted from the lower left, the lower right next.
    const std::array<Vec2, 4> at{Vec2{10, 20}, {110, 20}, {10, 70}, {110, 70}};
    struct Case {
        const char* what;
        std::array<int, 6> corners;
        std::array<Vec2, 4> uv;
        bool repeats;
        std::string kinds;
    };
    const std::array<Vec2, 4> two_and_a_half{Vec2{0, 0}, {2.5f, 0}, {0, 1}, {2.5f, 1}};
    const Case cases[] = {
        {"across two and a half repeats", {0, 1, 3, 0, 3, 2}, two_and_a_half, true, "UUU"},
        {"another diagonal and winding", {2, 0, 1, 1, 3, 2}, two_and_a_half, true, "UUU"},
        {"mirrored, from a repeat's edge", {0, 1, 3, 0, 3, 2}, {Vec2{3, 1}, {1, 1}, {3, -1}, {1, -1}}, true, "UUUU"},
        {"a picture that does not repeat", {0, 1, 3, 0, 3, 2}, {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}, false, "U"},
        {"leaving out neighbouring corners", {0, 1, 3, 0, 1, 2}, two_and_a_half, true, "TT"},
        {"a texture on the slant", {0, 1, 3, 0, 3, 2}, {Vec2{0, 0}, {1, 0}, {0.5f, 1}, {1.5f, 1}}, true, "TT"},
    };
    for (const Case& test : cases) {
        std::vector<Vertex> vertices;
        for (const int corner : test.corners) {
            const auto index = static_cast<std::size_t>(corner);
            vertices.push_back({at[index], test.uv[index], {}});
        }
        std::vector<Shape> shapes;
        Painter painter(shapes, rasters, glyphs, Screen::get().size);
        painter.triangles(raster(test.repeats), vertices);

        std::string kinds;
        float area = 0;
        for (const Shape& shape : shapes) {
            kinds += shape.kind == Shape::Kind::upright_quad ? 'U' : 'T';
            if (shape.kind != Shape::Kind::upright_quad) continue;
            const Rect piece{shape.corners[0].position, shape.corners[2].position};
            area += piece.size().x * piece.size().y;
            for (const Vertex& corner : shape.corners) {
                EXPECT_GE(std::min(corner.uv.x, corner.uv.y), -1e-4f) << test.what;
                EXPECT_LE(std::max(corner.uv.x, corner.uv.y), 1 + 1e-4f) << test.what;
            }
        }
        EXPECT_EQ(kinds, test.kinds) << test.what;
        if (kinds.front() == 'U') {
            EXPECT_NEAR(area, 100 * 50, 0.01f) << test.what;
        }
    }
}

TEST(DrawListTest, AShapeJoinsAnEarlierBatchOfItsStateOnlyPastShapesThatItDoesNotMeet) {
    struct Placed {
        char state;
        Shape::Kind kind;
        float left, right;
    };
    constexpr auto upright = Shape::Kind::upright_quad;
    constexpr auto triangle = Shape::Kind::triangle;
    struct Case {
        const char* what;
        std::vector<Placed> shapes;
        const char* batches;
    };
    const std::vector<Case> cases{
        {"apart", {{'a', upright, 0, 10}, {'b', upright, 20, 30}, {'a', upright, 40, 50}}, "aU:0,2 bU:1"},
        {"overlapping", {{'a', upright, 0, 10}, {'b', upright, 5, 15}, {'a', upright, 12, 20}}, "aU:0 bU:1 aU:2"},
        {"touching", {{'a', upright, 0, 10}, {'b', upright, 10, 20}, {'a', upright, 20, 30}}, "aU:0,2 bU:1"},
        {"one state, two kinds",
         {{'a', upright, 0, 10}, {'a', triangle, 20, 30}, {'a', Shape::Kind::quad, 40, 50}, {'a', upright, 60, 70}},
         "aU:0,3 aT:1,2"},
        {"met further back",
         {{'a', upright, 0, 10}, {'b', upright, 20, 30}, {'c', upright, 60, 70}, {'a', upright, 25, 35}},
         "aU:0 bU:1 cU:2 aU:3"},
    };
    for (const Case& test : cases) {
        DrawList list;
        for (std::size_t index = 0; index < test.shapes.size(); ++index) {
            const auto& [state, kind, left, right] = test.shapes[index];
            Shape shape{kind, {.is_blended = state != 'b', .clip = {{}, {state == 'c' ? 99.0f : 100.0f, 100}}}, {}};
            const Vec2 uv{static_cast<float>(index), 0};
            shape.corners = {
                Vertex{{left, 0}, uv, {}}, {{right, 0}, uv, {}}, {{right, 10}, uv, {}}, {{left, 10}, uv, {}}};
            list.add(shape);
        }
        list.finish();

        std::string batches;
        for (const DrawList::Batch& batch : list.batches) {
            char state = batch.state.is_blended ? 'a' : 'b';
            if (batch.state.clip.max.x < 100) state = 'c';
            batches += fmt::format("{}{}:", state, batch.is_upright ? 'U' : 'T');
            const auto first = static_cast<std::size_t>(batch.first);
            for (std::size_t vertex = first; vertex < first + static_cast<std::size_t>(batch.count); vertex += 3) {
                const auto id = static_cast<int>(list.vertices[vertex].uv.x);
                if (vertex == first || id != static_cast<int>(list.vertices[vertex - 3].uv.x))
                    batches += fmt::format("{}{}", vertex == first ? "" : ",", id);
            }
            batches += ' ';
        }
        EXPECT_EQ(batches, std::string(test.batches) + ' ') << test.what;
    }
}

TEST_F(RenderTest, AMeshRectangleShowsItsRepeatsAsTheTrianglesWould) {
    // The same strip as two triangles that do not pair up, and as a rectangle cut at each repeat, mirrored.
    const auto strip = [&](std::vector<int> triangles) {
        Object& object = build("{MeshFilter: , MeshRenderer: {material: halves}}");
        Mesh& mesh = object.get<MeshFilter>()->own_mesh();
        mesh.vertices = {{0, -5}, {0, 5}, {20, -5}, {20, 5}, {10, -5}};
        mesh.uv = {{2, 0}, {2, 1}, {0, 0}, {0, 1}, {1, 0}};
        mesh.triangles = std::move(triangles);
        mesh.recompute_bounds();
        std::string colors = colors_at({30, 70, 100, 130, 170});
        destroy(object);
        return colors;
    };
    EXPECT_EQ(strip({0, 1, 2, 1, 3, 2}), "00F F00 0F0 00F F00 ");
    EXPECT_EQ(strip({0, 1, 4, 1, 3, 2, 4, 1, 2}), "00F F00 0F0 00F F00 ");
}

TEST_F(RenderTest, ATurnedPictureIsDrawnWithoutItsClearBorder) {
    // Off screen, the graphics open at the first capture.
    Screen::get().capture();
    RasterCache rasters;
    GlyphAtlas glyphs;
    const Sprite halves = Sprite::find("halves");
    // 320 pixels: of the clear 32 on every side, the outer 16 are one whole cell of the picture's patches, and the
    // inner 16 a cell that filtering blends with the colour beside it.
    while (!rasters.find(halves, {320, 320}, false)) rasters.make_missing();
    const Raster& raster = *rasters.find(halves, {320, 320}, false);
    std::vector<Shape> shapes;
    Painter painter(shapes, rasters, glyphs, Screen::get().size);
    const Affine turned = Affine::from_angles_and_scale({0, 0, 30}, {1, 1, 1});
    painter.picture(raster, turned, Rect::around({}, {320, 320}), {});

    ASSERT_EQ(shapes.size(), 1U);
    const Shape& shape = shapes.front();
    EXPECT_NEAR((shape.corners[1].position - shape.corners[0].position).length(), 288, 0.01f);
    EXPECT_NEAR((shape.corners[3].position - shape.corners[0].position).length(), 288, 0.01f);
    EXPECT_NEAR(shape.corners[0].uv.x, 0.05f, 1e-5f);
    EXPECT_NEAR(shape.corners[2].uv.x, 0.95f, 1e-5f);
}

TEST_F(RenderTest, APartOfAPictureThatIsAllOneColourIsFilledWithThatColourHoweverItIsShown) {
    write_content("vorn/sprite/plain.svg",
                  R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f80"/></svg>)");
    Screen::get().capture();
    RasterCache rasters;
    GlyphAtlas glyphs;
    const Sprite plain = Sprite::find("plain");
    const Sprite halves = Sprite::find("halves");
    while (!rasters.find(plain, {64, 64}, false) || !rasters.find(halves, {320, 320}, false)) rasters.make_missing();
    const Raster& plain_raster = *rasters.find(plain, {64, 64}, false);
    const Raster& halves_raster = *rasters.find(halves, {320, 320}, false);
    const Affine turned = Affine::from_angles_and_scale({0, 0, 30}, {1, 1, 1});
    const Color orange{1, 0.533f, 0, 1};
    const struct {
        const Raster* raster;
        Affine transform;
        Color tint;
        Rect part;
        // Null where the part is textured.
        std::optional<Color> fill;
    } cases[] = {
        {&plain_raster, {}, {}, Painter::whole, orange},
        {&plain_raster, turned, {}, Painter::whole, orange},
        {&plain_raster, {}, {0.5f, 0.5f, 0.5f, 0.5f}, {{0, 0}, {0.5f, 1}}, orange * 0.5f},
        // Well within the red half, and where red meets blue.
        {&halves_raster, {}, {}, {{0.2f, 0.3f}, {0.4f, 0.7f}}, Color{1, 0, 0, 1}},
        {&halves_raster, {}, {}, {{0.2f, 0.3f}, {0.6f, 0.7f}}, std::nullopt},
        {&halves_raster, {}, {}, Painter::whole, std::nullopt},
    };
    for (const auto& [raster, transform, tint, part, fill] : cases) {
        std::vector<Shape> shapes;
        Painter painter(shapes, rasters, glyphs, Screen::get().size);
        painter.picture(*raster, transform, Rect::around({100, 100}, {40, 40}), tint, part);
        ASSERT_FALSE(shapes.empty());
        const Shape& shape = shapes.front();
        EXPECT_EQ(shape.state.texture == nullptr, fill.has_value()) << raster->sprite.path();
        if (!fill) continue;
        EXPECT_EQ(shapes.size(), 1U);
        EXPECT_EQ(shape.state.is_blended, fill->a < 1);
        for (const auto& [seen, expected] : {std::pair{shape.corners[2].color.r, fill->r},
                                             {shape.corners[2].color.g, fill->g},
                                             {shape.corners[2].color.b, fill->b}})
            EXPECT_NEAR(seen, expected, 0.01f);
        EXPECT_NEAR((shape.corners[1].position - shape.corners[0].position).length(), 40, 0.01f);
    }
}

TEST_F(RenderTest, ImagesFillClipAndBlendOverTheWorld) {
    const std::pair<const char*, const char*> cases[] = {
        {"{size: 800, Image: {sprite: halves}}", "0F0 F00 00F 00F "},
        {"{size: 800, Image: {sprite: halves, fill: horizontal, fill_amount: 0.7}}", "0F0 F00 00F 0F0 "},
        {"{size: 800, Image: {sprite: halves, fill: radial, fill_amount: 0.5}}", "0F0 0F0 00F 00F "},
        {"{size: 800, Image: {sprite: halves, color: '#FFFFFF88'}}", "0F0 870 078 078 "},
        {"{size: 300, Mask: , children: [{size: 800, Image: {sprite: halves}}]}", "0F0 F00 00F 0F0 "},
    };
    for (const auto& [yaml, colors] : cases) {
        Object& canvas = build(fmt::format("{{Canvas: , children: [{}]}}", yaml));
        EXPECT_EQ(colors_at({-90, -20, 20, 60}), colors) << yaml;
        destroy(canvas);
    }
}

TEST_F(RenderTest, APictureAtAboutItsOwnSizeGoesOnWholePixels) {
    // 320 units are 80 pixels, a quarter of a pixel right of the middle: filtered there, the middle pixel would be
    // a quarter red.
    build("{Canvas: , children: [{size: 320, position: [1, 0], Image: {sprite: halves}}]}");
    EXPECT_EQ(colors_at({-1, 0}), "F00 00F ");
}

TEST_F(RenderTest, ADrawingTurnsAStepFurtherAnticlockwiseInEachCell) {
    const Picture picture = Picture::read_svg((folder_ / "vorn/sprite/halves.svg").string());
    // Four turns go in two rows of two cells, each 62 pixels: its square of colour, 34 pixels, in the middle.
    Pixmap cells(124, 124);
    picture.rasterize(cells, 0, cells.height, 4);
    std::string sides;
    for (const auto& [x, y] : {std::pair{31, 31}, {93, 31}, {31, 93}, {93, 93}}) {
        // Above left, above right, below left and below right of the middle of the cell.
        for (const auto& [dx, dy] : {std::pair{-8, -8}, {8, -8}, {-8, 8}, {8, 8}}) {
            const std::uint8_t* pixel = cells.at(x + dx, y + dy);
            sides += pixel[0] > 200 && pixel[2] < 50 ? 'R' : pixel[2] > 200 && pixel[0] < 50 ? 'B' : '?';
        }
        sides += ' ';
    }
    // Turned a quarter anticlockwise, the red left half is at the bottom.
    EXPECT_EQ(sides, "RBRB BBRR BRBR RRBB ");
}

TEST_F(RenderTest, ASheetOfTurnsMadeInBandsIsTheSheetMadeWhole) {
    const Picture picture = Picture::read_svg((folder_ / "vorn/sprite/halves.svg").string());
    // Nine turns in three rows of 30-pixel cells, made in bands that end on the cells' edges and inside them. Where a
    // band ends inside a cell, the rasteriser smooths a few of its pixels a little differently.
    Pixmap whole(90, 90);
    picture.rasterize(whole, 0, whole.height, 9);
    for (const int band : {30, 45}) {
        Pixmap banded(90, 90);
        for (int first_row = 0; first_row < banded.height; first_row += band)
            picture.rasterize(banded, first_row, std::min(band, banded.height - first_row), 9);
        std::size_t different = 0;
        for (std::size_t byte = 0; byte < whole.rgba.size(); ++byte) different += banded.rgba[byte] != whole.rgba[byte];
        EXPECT_LE(different, band == 30 ? 0 : whole.rgba.size() / 100) << band;
    }
}

TEST_F(RenderTest, ASpinningParticleAQuarterTurnLaterShowsItsPictureTurnedAQuarter) {
    // 3 units are small enough to be drawn from turns made ahead, 6 are turned as they are drawn.
    for (const int size : {3, 6}) {
        // Still and white for as long as the test runs.
        Object& object = build(fmt::format("{{ParticleEmitter: {{sprite: halves, rate: 60, lifetime: [60, 60], "
                                           "speed: [0, 0], spin: [45, 45], size: [{0}, {0}], start_color: '#FFFFFF', "
                                           "end_color: '#FFFFFF'}}}}",
                                           size));
        ParticleEmitter& emitter = *object.get<ParticleEmitter>();
        frames(1);
        while (emitter.count() == 0) frames(1);
        emitter.emitting = false;

        // Sixteen pixels round the particle, 6 out, clockwise on the screen from its left: red or blue, or a mix where
        // the line between the two halves crosses the pixel. Each quarter of them is the last turned a quarter about
        // the middle of the screen, which is a corner of four pixels.
        constexpr int points = 16;
        const auto round_it = [&] {
            frames(1);
            const Pixmap shot = Screen::get().capture();
            std::string colors;
            for (int point = 0; point < points; ++point) {
                const Vec2 along = Vec2{-6, 0}.rotated(-360.0f * static_cast<float>(point % (points / 4)) / points);
                Vec2 offset{std::round(along.x - 0.5f) + 0.5f, std::round(along.y - 0.5f) + 0.5f};
                for (int quarter = 0; quarter < point / (points / 4); ++quarter) offset = {offset.y, -offset.x};
                const Vec2 middle{static_cast<float>(shot.width) / 2, static_cast<float>(shot.height) / 2};
                const std::uint8_t* pixel = shot.at(static_cast<int>(std::floor(middle.x + offset.x)),
                                                    static_cast<int>(std::floor(middle.y - offset.y)));
                colors += pixel[0] > pixel[2] + 100 ? 'R' : pixel[2] > pixel[0] + 100 ? 'B' : '-';
            }
            return colors;
        };
        const std::string before = round_it();
        wait(2);
        const std::string after = round_it();
        EXPECT_EQ(std::count(before.begin(), before.end(), '-') + std::count(before.begin(), before.end(), 'R') +
                      std::count(before.begin(), before.end(), 'B'),
                  points);
        // Turned a quarter anticlockwise, what was at the left is now below: four points back.
        int compared = 0;
        for (int point = 0; point < points; ++point) {
            const char was = before[static_cast<std::size_t>(point)];
            const char is = after[static_cast<std::size_t>((point + points * 3 / 4) % points)];
            if (was == '-' || is == '-') continue;
            EXPECT_EQ(is, was) << size << ": " << before << " then " << after;
            ++compared;
        }
        EXPECT_GE(compared, 10) << before << " then " << after;
        destroy(object);
    }
}

TEST_F(RenderTest, ForeseenPicturesShowAsIfMadeWhenFirstShown) {
    write_content("vorn/sprite/flag.svg", R"(<svg viewBox="0 0 10 10"><rect width="5" height="10" fill="#ff0"/>)"
                                          R"(<rect x="5" width="5" height="10" fill="#fff"/></svg>)");
    // Two pictures of two sizes, so that rasters made together cannot be mixed up. Either may be shown before its
    // making on spare threads has begun, or after it has been made and handed over a few frames later.
    for (const int frames_between : {0, 1, 4}) {
        Object& canvas = build("{Canvas: , children: [{name: panel, active: false, children: ["
                               "{size: 800, position: [-500, 0], Image: {sprite: halves}},"
                               "{size: 400, position: [500, 0], Image: {sprite: flag}}]}]}");
        Object& panel = *canvas.find("panel");
        EXPECT_EQ(colors_at({-165, -85, 0, 100, 150}), "0F0 0F0 0F0 0F0 0F0 ");
        foresee_ui(panel);
        for (int frame = 0; frame < frames_between; ++frame) Screen::get().capture();
        panel.set_active(true);
        EXPECT_EQ(colors_at({-165, -85, 0, 100, 150}), "F00 00F 0F0 FF0 FFF ") << frames_between;
        destroy(canvas);
        frames(1);
    }
}

TEST_F(RenderTest, APictureDrawnSmallerIsMadeAgainOnSpareThreadsWhileItsRasterStillServes) {
    // Off screen, the graphics open at the first capture.
    Screen::get().capture();
    RasterCache rasters;
    constexpr std::size_t budget = 64 << 20;
    const Sprite halves = Sprite::find("halves");
    while (!rasters.find(halves, {320, 320}, false)) rasters.make_missing();
    EXPECT_EQ(rasters.held_up_frames(), 1U);

    // A tenth smaller is near enough to leave alone; a quarter smaller, as a camera drawing back makes it, is not.
    for (const float side : {288.0f, 240.0f}) {
        const Raster* found = nullptr;
        for (int frame = 0; frame < 3; ++frame) {
            rasters.end_frame(budget);
            rasters.make_foreseen(true);
            found = rasters.find(halves, {side, side}, false);
            ASSERT_TRUE(found) << side;
            EXPECT_FALSE(rasters.make_missing()) << side;
        }
        EXPECT_EQ(found->texture->size().x, side == 288 ? 320 : 240);
    }
    EXPECT_EQ(rasters.held_up_frames(), 1U);
}

TEST_F(RenderTest, APictureNeededWhileItIsMadeAheadIsMadeAtOnceAndOutlivesItsBatch) {
    Screen::get().capture();
    RasterCache rasters;
    const Sprite halves = Sprite::find("halves");
    constexpr Vec2 side{2000, 2000};
    rasters.foresee(halves, side, false);
    rasters.end_frame(64 << 20);
    rasters.make_foreseen();

    // Made here rather than waited for.
    EXPECT_FALSE(rasters.find(halves, side, false));
    EXPECT_TRUE(rasters.make_missing());
    ASSERT_TRUE(rasters.find(halves, side, false));
    EXPECT_EQ(rasters.held_up_frames(), 1U);
    // Out of use and over a budget of nothing while its batch still points to it, then the batch is handed over.
    rasters.end_frame(0);
    rasters.end_frame(0);
    rasters.make_foreseen(true);
    rasters.end_frame(0);
    EXPECT_FALSE(rasters.find(halves, side, false));
}

// Over a budget, what has been drawn goes before what was made ahead and is still to be shown, until a new scene.
TEST_F(RenderTest, APictureMadeAheadOutlastsThoseDrawnSinceUntilItIsShown) {
    write_content("vorn/sprite/flag.svg", R"(<svg viewBox="0 0 1000 1000"><rect width="1000" height="1000"/></svg>)");
    Screen::get().capture();
    RasterCache rasters;
    const Sprite halves = Sprite::find("halves");
    const Sprite flag = Sprite::find("flag");
    // Room for the halves and one flag, but not for two flags of different sizes.
    constexpr std::size_t budget = (200 * 200 + 64 * 64 + 16 * 16) * 4;
    const auto draw = [&](const Sprite& sprite, float side) {
        const bool is_found = rasters.find(sprite, {side, side}, false) != nullptr;
        rasters.make_missing();
        rasters.end_frame(budget);
        return is_found;
    };

    rasters.foresee(halves, {200, 200}, false);
    for (int frame = 0; frame < 2; ++frame) {
        rasters.end_frame(budget);
        rasters.make_foreseen(true);
    }
    draw(flag, 64);
    draw(flag, 32);
    EXPECT_TRUE(draw(halves, 200));
    EXPECT_EQ(rasters.held_up_frames(), 2U);

    // Shown, it ages like any other, until it is foreseen again.
    EXPECT_FALSE(draw(flag, 64));
    rasters.foresee(halves, {200, 200}, false);
    EXPECT_FALSE(draw(flag, 32));
    EXPECT_TRUE(draw(halves, 200));
    EXPECT_EQ(rasters.held_up_frames(), 4U);

    // What one scene foresaw is not kept for the next.
    rasters.foresee(halves, {200, 200}, false);
    rasters.forget_awaited();
    EXPECT_FALSE(draw(flag, 64));
    EXPECT_FALSE(draw(flag, 32));
    EXPECT_FALSE(draw(halves, 200));
}

// What the UI may show later is made ahead only into the room that the budget leaves beside the screen.
TEST_F(RenderTest, WhatIsMadeAheadStaysWithinTheBudget) {
    Screen::get().capture();
    RasterCache rasters;
    const Sprite halves = Sprite::find("halves");
    rasters.end_frame((100 * 100 + 50 * 50) * 4);
    rasters.foresee(halves, {100, 100}, false);
    EXPECT_TRUE(rasters.has_room_ahead(0));
    EXPECT_FALSE(rasters.has_room_ahead(50 * 50 * 4));
    // Made, drawn, and on the screen, it takes the same room.
    rasters.make_foreseen();
    rasters.make_foreseen(true);
    ASSERT_TRUE(rasters.find(halves, {100, 100}, false));
    rasters.end_frame((100 * 100 + 50 * 50) * 4);
    EXPECT_TRUE(rasters.has_room_ahead(0));
    EXPECT_FALSE(rasters.has_room_ahead(50 * 50 * 4));
}

TEST_F(RenderTest, WhatLiesWithinAScreenOfTheViewIsForeseen) {
    // The screen shows 48 by 27 units. 10 units of the picture are 100 pixels, 3 of a particle's 30.
    write_content("vorn/sprite/flag.svg", R"(<svg viewBox="0 0 1000 1000"><rect width="1000" height="1000"/></svg>)");
    build("{position: [40, 0], SpriteRenderer: {sprite: halves}}");
    build("{position: [-100, 0], SpriteRenderer: {sprite: flag}}");
    build("{position: [0, 20], ParticleEmitter: {sprite: flag, emitting: false, spin: [10, 10], size: [3, 3]}}");
    frames(1);
    Screen::get().capture();
    RasterCache rasters;
    GlyphAtlas glyphs;
    std::vector<Shape> shapes;
    Painter painter(shapes, rasters, glyphs, Screen::get().size, true);
    foresee_world(painter);
    for (int frame = 0; frame < 2; ++frame) {
        rasters.end_frame(64 << 20);
        rasters.make_foreseen(true);
    }

    const auto is_made = [&](const char* sprite, float side, int turns) {
        return rasters.find(Sprite::find(sprite), {side, side}, false, turns) != nullptr;
    };
    EXPECT_TRUE(is_made("halves", 100, 1));
    // Spinning, small, and ready turned before the first of them comes out.
    EXPECT_TRUE(is_made("flag", 30, 64));
    // Two screens off.
    EXPECT_FALSE(is_made("flag", 100, 1));
}

TEST_F(RenderTest, ScreenAndViewportPointsLeadBackToTheWorld) {
    const Camera& camera = *Camera::main();
    EXPECT_NEAR(camera.world_to_screen({3, 1}).x, 270, 1e-3);
    const Vec3 back = camera.viewport_to_world(camera.world_to_viewport({3, 1, 7}));
    EXPECT_NEAR((back - Vec3(3, 1, 7)).length(), 0, 1e-4);
}

TEST_F(RenderTest, TextIsDrawnUntintedFromGlyphsInItsColourUnlessItFadesOrHasTooManyColours) {
    Object& label = build("{Canvas: , children: [{size: [1000, 800], Text: {text: I, size: 400, color: '#3080C0'}}]}");
    EXPECT_EQ(colors_at({0, -100}), "38C 0F0 ");
    // Fading, it is drawn from the glyphs that it showed at first, at its opacity.
    const auto& glyphs_made = Screen::get().for_tests.glyphs_made;
    const std::uint64_t made = glyphs_made();
    label.child(0).get<Text>()->color.a = 0.6f;
    EXPECT_EQ(colors_at({0, -100}), "1B7 0F0 ");
    EXPECT_EQ(glyphs_made(), made);

    RasterCache rasters;
    GlyphAtlas glyphs;
    const TextLayout layout = lay_out_text("Hi", 48, {}, false);
    const auto is_tinted = [&](Color color) {
        std::vector<Shape> shapes;
        Painter painter(shapes, rasters, glyphs, Screen::get().size);
        painter.text(layout, {}, Rect::around({100, 100}, {200, 80}), {0.5f, 1, 0, color});
        EXPECT_EQ(shapes.size(), 2U);
        return !shapes.empty() && shapes.front().state.is_tinted;
    };
    const Color light{0.95f, 0.95f, 0.93f, 1};
    EXPECT_FALSE(is_tinted(light));
    EXPECT_TRUE(is_tinted(light.with_alpha(0.5f)));
    for (int red = 1; red < 8; ++red) EXPECT_FALSE(is_tinted({static_cast<float>(red) / 10, 0, 0, 1})) << red;
    // A ninth colour.
    EXPECT_TRUE(is_tinted({0, 0, 1, 1}));
    EXPECT_FALSE(is_tinted(light));
}

TEST_F(RenderTest, APainterThatForeseesMakesGlyphsWithoutPicturesAndOnlyWhileTheAtlasHasRoomAhead) {
    Screen::get().capture();
    RasterCache rasters;
    GlyphAtlas glyphs;
    std::vector<Shape> shapes;
    constexpr std::size_t budget = 64 << 20;
    rasters.end_frame(budget);
    const Sprite halves = Sprite::find("halves");
    const Rect area = Rect::around({100, 100}, {200, 80});
    const auto paint = [&](bool only_foresees, bool foresees_pictures, std::string_view text, float size) {
        Painter painter(shapes, rasters, glyphs, Screen::get().size, only_foresees, foresees_pictures);
        painter.raster(halves, {100, 100});
        painter.text(lay_out_text(text, size, {}, false), {}, area, {0.5f, 1, 0, {}});
    };
    // With no room for pictures ahead, the glyphs of a text are made all the same.
    paint(true, false, "Hi", 48);
    EXPECT_EQ(glyphs.made_for_tests(), 2U);
    EXPECT_TRUE(rasters.has_room_ahead(budget - 100 * 100 * 4));
    paint(true, true, "Hi", 48);
    EXPECT_FALSE(rasters.has_room_ahead(budget - 100 * 100 * 4));

    // Glyphs as large as they come fill a page in a dozen letters. Past the pages that the atlas keeps, it would start
    // afresh, so a painter that foresees stops short of them, and one that paints does not.
    paint(false, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 380);
    ASSERT_FALSE(glyphs.has_room_ahead());
    const std::uint64_t made = glyphs.made_for_tests();
    paint(true, true, "xyz", 48);
    EXPECT_EQ(glyphs.made_for_tests(), made);
    paint(false, true, "xyz", 48);
    EXPECT_EQ(glyphs.made_for_tests(), made + 3);
}

TEST_F(RenderTest, AMissingGlyphIsNoticed) {
    EXPECT_TRUE(can_draw_text("Latin Кириллица 한국어 tiếng việt"));
    EXPECT_FALSE(can_draw_text("\U00013000"));
}

TEST_F(RenderTest, APictureSurvivesAPngFileAndAFailedWriteSaysSo) {
    build("{SpriteRenderer: {sprite: halves}}");
    const Pixmap square = Screen::get().capture().cropped(200, 100, 64, 64);
    ASSERT_TRUE(square.save_png(folder_ / "square.png"));
    EXPECT_EQ(Pixmap::load_png(folder_ / "square.png").value().rgba, square.rgba);
    EXPECT_FALSE(square.save_png("/dev/full"));
    EXPECT_FALSE(Pixmap::load_png(folder_ / "none.png"));
}

} // namespace
} // namespace engine
