/*
 * Takes screenshots from a substitute capture, lets ShareScreenshot cut them to a square and
 * records what would reach the share sheet. A share runs over several seconds: the picture is
 * captured to a file, the square is cut to a second file, then the request is sent and the
 * callback is called. The tests step into that sequence at chosen times. The substitute pictures
 * carry their coordinates in their colours, so the first pixel of a square tells where it was cut.
 */
#include "home/share_screenshot.h"

#include "engine/base/error.h"
#include "engine/platform/app.h"
#include "engine/render/screen.h"
#include "home/social_share_gui.h"
#include "support/offers_test.h"

#include <fstream>
#include <set>

namespace game {
namespace {

class Sharing : public OffersTest {
protected:
    // The home screen comes first, because the sharer is created in its scene. The replaced share
    // sheet only stores requests.
    void SetUp() override {
        OffersTest::SetUp();
        enter_home();
        App::get().share_sheet = [this](const ShareRequest& request) { requests_.push_back(request); };
        sharer_ = create_object("sharer").add<ShareScreenshot>();
    }

    // The callback counts how often a share reports its end, whether or not a request was sent.
    void share() {
        sharer_->Share("message", [this] { ++endings_; });
    }

    Ref<ShareScreenshot> sharer_;
    std::vector<ShareRequest> requests_;
    int endings_ = 0;
};

/// Each pixel's red and green are its column and row.
Pixmap numbered_picture(int width, int height) {
    Pixmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A byte holds 0 to 255, so columns and rows stay distinct up to 256 pixels. The
            // widest picture here has 200.
            picture.at(x, y)[0] = static_cast<std::uint8_t>(x);
            picture.at(x, y)[1] = static_cast<std::uint8_t>(y);
            picture.at(x, y)[3] = 255;
        }
    return picture;
}

// A picture of 192 by 108 gives a square of 108 starting at (192 - 108) / 2 = 42. One of 61 by 100
// starts at 19, as 19.5 is rounded down.
TEST_F(Sharing, SharesTheCentredSquareOfTheShorterSideOnce) {
    const struct { int width, height, side, left, top; } cases[] = {{192, 108, 108, 42, 0}, {61, 100, 61, 0, 19}};
    for (const auto& screen : cases) {
        requests_.clear();
        endings_ = 0;
        Screen::get().capture = [screen] { return numbered_picture(screen.width, screen.height); };
        share();
        play().wait(1.5);
        // This call comes while the first share is still under way. It is dropped without calling
        // its callback, so one request and one ending remain.
        share();
        play().wait(3);

        ASSERT_EQ(requests_.size(), 1U);
        EXPECT_EQ(endings_, 1);
        EXPECT_EQ(requests_[0].text, "message");
        const Pixmap square = ShareScreenshot::LoadPNG(requests_[0].file).value();
        EXPECT_EQ(square.width, screen.side);
        EXPECT_EQ(square.height, screen.side);
        EXPECT_EQ(square.at(0, 0)[0], screen.left);
        EXPECT_EQ(square.at(0, 0)[1], screen.top);
    }
}

// The centred square of a 200 by 100 picture starts at 50 and moves only if something to keep
// would be cut. A margin of 4 is left: a rectangle starting at 10 gives 6, and one ending at 190
// gives 190 + 4 - 100 = 94. Earlier rectangles go first, and a later one that cannot fit with them
// is passed over. One wider than the square is centred: 0 to 150 becomes 0 to 154 with its margin
// inside the picture, whose middle 77 gives 27.
TEST_F(Sharing, TheSquareMovesAsLittleAsItTakesToHoldWhatItMustShow) {
    const struct {
        const char* name;
        int width, height;
        std::vector<Rect> keep;
        int left, top;
    } cases[] = {
        {"nothing", 200, 100, {}, 50, 0},
        {"at the left", 200, 100, {{{10, 20}, {60, 80}}}, 6, 0},
        {"at the right", 200, 100, {{{150, 20}, {190, 80}}}, 94, 0},
        {"and what fits with it", 200, 100, {{{40, 20}, {60, 80}}, {{10, 50}, {20, 60}}}, 6, 0},
        {"but not what does not", 200, 100, {{{10, 20}, {60, 80}}, {{170, 50}, {180, 60}}}, 6, 0},
        {"larger than the square", 200, 100, {{{0, 20}, {150, 80}}}, 27, 0},
        {"off the picture", 200, 100, {{{-50, 20}, {-10, 80}}}, 50, 0},
        {"low on a tall picture", 100, 200, {{{10, 150}, {90, 190}}}, 0, 94},
    };
    for (const auto& picture : cases) {
        SCOPED_TRACE(picture.name);
        // The picture is saved where the cutting step reads it, so that step is tested without a
        // capture or any waiting.
        ASSERT_TRUE(numbered_picture(picture.width, picture.height).save_png(ShareScreenshot::fullPathScreenshot()));
        ASSERT_TRUE(ShareScreenshot::makeScreenShotSquare(picture.keep));
        const Pixmap square = ShareScreenshot::LoadPNG(ShareScreenshot::fullPathScreenshotSquare()).value();
        EXPECT_EQ(square.width, 100);
        EXPECT_EQ(square.at(0, 0)[0], picture.left);
        EXPECT_EQ(square.at(0, 0)[1], picture.top);
    }
}

TEST_F(Sharing, EveryFailureEndsTheShareWithoutAnOldPictureAndAllowsTheNext) {
    const auto working_capture = [] { return numbered_picture(8, 4); };
    // The order matters. The first mishap installs a failing capture, and the working one set at
    // the end of its round serves the later mishaps. From the second on, pictures of an earlier
    // share exist too, so sending an old one by mistake would show as a request.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"no capture",
         [&] {
             Screen::get().capture = []() -> Pixmap { throw Error("no screen"); };
             share();
         }},
        {"picture lost",
         [&] {
             // Half a second in, the capture has been written but not yet cut, so removing the
             // file makes the next step fail.
             share();
             play().wait(0.5);
             std::filesystem::remove(ShareScreenshot::fullPathScreenshot());
         }},
        {"hidden midway",
         [&] {
             share();
             play().wait(1.5);
             sharer_->object().set_active(false);
         }},
        {"hidden before",
         [&] {
             sharer_->object().set_active(false);
             share();
         }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        requests_.clear();
        endings_ = 0;
        mishap();
        play().wait(3);
        EXPECT_THAT(requests_, testing::IsEmpty());
        // The callback must come exactly once, even when the sharer is hidden before or during the
        // share.
        EXPECT_EQ(endings_, 1);

        Screen::get().capture = working_capture;
        // Two of the mishaps hide the sharer, and it has to be active again for the share that
        // must succeed.
        sharer_->object().set_active(true);
        share();
        play().wait(3);
        EXPECT_EQ(requests_.size(), 1U);
    }
}

// Both picture paths start as links to another file. The share must put regular files in their
// place and leave the linked file's contents alone.
TEST_F(Sharing, LinksPlantedInTheDataFolderAreReplacedNotWrittenThrough) {
    namespace fs = std::filesystem;
    Screen::get().capture = [] { return numbered_picture(8, 4); };
    const fs::path kept = fs::path(App::get().info.data_folder) / "kept";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // share begins.
    std::ofstream(kept) << "not the game's";
    const std::string pictures[] = {ShareScreenshot::fullPathScreenshot(), ShareScreenshot::fullPathScreenshotSquare()};
    for (const std::string& picture : pictures) fs::create_symlink(kept, picture);
    share();
    play().wait(3);

    ASSERT_EQ(requests_.size(), 1U);
    // symlink_status looks at the path itself. A plain status would follow a link and report the
    // regular file behind it.
    for (const std::string& picture : pictures) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(picture)));
    EXPECT_EQ(ShareScreenshot::LoadPNG(requests_[0].file).value().width, 4);
    std::string contents;
    std::getline(std::ifstream(kept), contents);
    EXPECT_EQ(contents, "not the game's");
}

TEST_F(Sharing, TheMessageCarriesOneOfFourCallsToAction) {
    std::set<std::string> messages;
    // The set keeps each message once. With four equally likely endings, 200 draws miss one of
    // them with a negligible chance.
    for (int count = 0; count < 200; ++count) messages.insert(social_share_GUI::GetMessage());
    EXPECT_EQ(messages.size(), 4U);
    EXPECT_THAT(messages, testing::Contains(testing::EndsWith("\nTAP TO PLAY #skarrowdash\n")));
}

} // namespace
} // namespace game
