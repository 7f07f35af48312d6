/*
 * Runs the ad manager frame by frame against a pretend provider and checks what is on the screen
 * and which events reach the game. A test drops handles or marks a placement as dismissed, lets
 * some frames pass, then reads the shared stage and the recorded events. A view enters its name on
 * the stage when it is made and takes it out when it is destroyed, so the stage shows which views
 * are alive.
 */
#include "engine/platform/ads.h"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The placements that are on the screen, and those that the player has dismissed.
struct Stage {
    std::multiset<std::string> shown;
    std::set<std::string> dismissed;
};

class StageProvider final : public AdProvider {
public:
    explicit StageProvider(Stage& stage) : stage_(stage) {}
    bool fills(AdKind, std::string_view placement) override { return placement != "empty"; }
    std::unique_ptr<View> present(AdKind, std::string_view placement) override {
        return std::make_unique<StageView>(stage_, std::string(placement));
    }

private:
    struct StageView final : View {
        StageView(Stage& on, std::string name) : stage(on), entry(on.shown.insert(std::move(name))) {}
        // Erasing by iterator takes out this view's own entry even where another shows the same
        // name, and a multiset's iterators stay valid as others come and go.
        ~StageView() override { stage.shown.erase(entry); }
        bool is_closed() const override { return stage.dismissed.contains(*entry); }
        bool take_click() override { return false; }

        Stage& stage;
        std::multiset<std::string>::iterator entry;
    };

    Stage& stage_;
};

class AdsTest : public testing::Test {
protected:
    AdsTest() { ads_.set_provider(std::make_unique<StageProvider>(stage_)); }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) ads_.update(0.125);
    }
    Ad request(AdKind kind, const std::string& name) {
        const auto note = [this, name](const char* event) {
            // The handler owns its text, since events arrive on later frames, when the caller's
            // `name` may be gone.
            return [this, text = name + event] { events_.push_back(text); };
        };
        return {kind, name, {.loaded = note(" loaded"), .opened = note(" opened"), .closed = note(" closed")}};
    }
    Ad shown(AdKind kind, const std::string& name) {
        Ad ad = request(kind, name);
        // This frame lets the ad load, as showing it earlier does nothing; the one after `show`
        // puts it on the screen if its turn has come.
        frames(1);
        ad.show();
        frames(1);
        return ad;
    }

    // Declared before `ads_` so that it outlives the views that erase themselves from it.
    Stage stage_;
    Ads ads_;
    std::vector<std::string> events_;
};

TEST_F(AdsTest, EventsComeOnLaterFramesAndAnAdShowsOnce) {
    Ad video = request(AdKind::rewarded, "video");
    video.show();
    EXPECT_THAT(events_, IsEmpty());
    frames(2);
    EXPECT_THAT(stage_.shown, IsEmpty());

    video.show();
    video.show();
    EXPECT_FALSE(video.is_loaded());
    EXPECT_THAT(events_, ElementsAre("video loaded"));
    frames(5);
    stage_.dismissed.insert("video");
    frames(5);
    EXPECT_THAT(events_, ElementsAre("video loaded", "video opened", "video closed"));
    EXPECT_THAT(stage_.shown, IsEmpty());
}

TEST_F(AdsTest, RetryingFromTheFailureHandlerDoesNotSpin) {
    Ad ad;
    int failures = 0;
    std::function<void()> load = [&] {
        ad = Ad(AdKind::interstitial, "empty", {.failed = [&](const std::string&) {
                    // Asks again before counting: a failure reported from within the request
                    // itself would recurse here without end.
                    load();
                    ++failures;
                }});
    };
    load();
    frames(40);
    EXPECT_EQ(failures, 0);
    frames(90);
    EXPECT_EQ(failures, 3);
}

TEST_F(AdsTest, OnlyTheNewestBannerIsOnTheScreenAndEachGoesWithItsHandle) {
    Ad older = shown(AdKind::banner, "older");
    Ad newer = shown(AdKind::banner, "newer");
    EXPECT_THAT(stage_.shown, ElementsAre("newer"));
    newer = {};
    frames(1);
    EXPECT_THAT(stage_.shown, ElementsAre("older"));
    older = {};
    frames(1);
    EXPECT_THAT(stage_.shown, IsEmpty());
}

TEST_F(AdsTest, AFullScreenAdOutlivesItsHandleSilentlyAndTheNextWaitsItsTurn) {
    // The returned handle is dropped at the end of this statement, so "first closed" is not among
    // the events expected below, though the ad stays up until it is dismissed.
    shown(AdKind::interstitial, "first");
    const Ad second = shown(AdKind::rewarded, "second");
    EXPECT_THAT(stage_.shown, ElementsAre("first"));
    stage_.dismissed.insert("first");
    frames(2);
    EXPECT_THAT(stage_.shown, ElementsAre("second"));
    EXPECT_THAT(events_, ElementsAre("first loaded", "first opened", "second loaded", "second opened"));
}

} // namespace
} // namespace engine
