/*
 * Tests how the game asks a server for its device id, against a local HTTP server that runs on its
 * own thread. `launch` sets the answer, starts the game and runs frames until the `device`
 * component has gone from the game controller. The handler and the tests share the answer and the
 * recorded forms under `gate_`, which a test can also hold to keep the server silent.
 */
#include "core/device.h"

#include "core/game_controller.h"
#include "core/helper.h"
#include "engine/platform/app.h"
#include "support/game_test.h"

#include <httplib.h>

#include <thread>

namespace game {
namespace {

using namespace std::chrono_literals;

class DeviceTest : public GameTest {
protected:
    DeviceTest() {
        server_.Post("/api/device_id", [this](const httplib::Request& request, httplib::Response& response) {
            // Held for the whole answer, so the reply and its status belong together and the form
            // is recorded before the game can see a response.
            const std::scoped_lock lock(gate_);
            forms_.push_back(request.body);
            response.status = status_;
            response.set_content(reply_, "application/json");
        });
        // Binding happens before the listener thread starts, as the address needs the port that
        // the system picked.
        options.game.server_url = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~DeviceTest() override {
        // The game goes first, while there is still a server for its request. Stopping the server
        // then lets the listener thread end, so that it can be joined.
        quit();
        server_.stop();
    }

    /// Launches the game against a server that gives this answer, and waits for the request to be over.
    void launch(std::string reply, int status = 200) {
        {
            // Released before the game starts; the handler needs the same lock to answer.
            const std::scoped_lock lock(gate_);
            reply_ = std::move(reply);
            status_ = status;
        }
        play().start();
        // Waits a millisecond per frame, for at most 10000 frames, so a request that never ends
        // fails the test rather than hanging it.
        for (int tries = 0; is_asking() && tries < 10000; ++tries) {
            std::this_thread::sleep_for(1ms);
            play().frame();
        }
        EXPECT_FALSE(is_asking());
    }

    // The component exists only while the request runs, so its presence tells whether one is under
    // way.
    static bool is_asking() { return bool(game_controller::Instance->get<device>()); }
    static std::string granting(std::string_view id) {
        return fmt::format(R"({{"is_success": true, "data": "{}"}})", helper::encode64(id));
    }
    std::vector<std::string> forms() {
        const std::scoped_lock lock(gate_);
        return forms_;
    }

    /// The server answers only while it can lock this.
    std::mutex gate_;

private:
    std::string reply_;
    int status_ = 200;
    std::vector<std::string> forms_;
    httplib::Server server_;
    // Declared after the server, so it is destroyed and joined first, while the server still
    // exists.
    std::jthread listener_;
};

TEST_F(DeviceTest, TheIdIsFetchedAndStored) {
    launch(granting("12345"));
    EXPECT_EQ(device::ID(), 12345);
    EXPECT_THAT(forms(), testing::ElementsAre(
                             fmt::format("device_unique_identifier={}&device_id=MA%3D%3D&game_id_bundle={}&os_id=1",
                                         App::get().device_identifier(), App::get().info.package_id)));
}

TEST_F(DeviceTest, AKnownIdIsNotAskedFor) {
    play();
    device::set_ID(7);
    launch(granting("8"));
    EXPECT_EQ(device::ID(), 7);
    EXPECT_THAT(forms(), testing::IsEmpty());
}

TEST_F(DeviceTest, EveryBadReplyIsAnOrdinaryFailure) {
    // Among the rows are a good body under status 500, a number one past the largest 32-bit `int`,
    // ids that are not positive, and a valid reply followed by 8 MiB of spaces.
    const std::pair<std::string, int> replies[] = {
        {granting("5"), 500},
        {R"({"is_success": false, "data": "NQ=="})", 200},
        {R"({"is_success": true, "data": 5})", 200},
        {R"({"is_success": true, "data": "@@"})", 200},
        {"<html>", 200},
        {granting("five"), 200},
        {granting("2147483648"), 200},
        {granting("0"), 200},
        {granting("-5"), 200},
        {granting("5") + std::string(8 << 20, ' '), 200},
    };
    for (const auto& [reply, status] : replies) {
        launch(reply, status);
        EXPECT_FALSE(settings::has(device::DEVICE_ID)) << reply.substr(0, 60);
        quit();
    }
    // One form per row shows that a failure is not retried within a launch, and that the next
    // launch asks again.
    EXPECT_EQ(forms().size(), std::size(replies));
}

TEST_F(DeviceTest, ADeveloperSeesTheReplyWithItsControlCharactersWrittenOut) {
    options.game.is_developer = true;
    testing::internal::CaptureStderr();
    launch(R"({"is_success": false, "data": "\u001b]0;owned\u0007"})"
           "\x1b[2J\r\n\x9b"
           "6n");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::HasSubstr(
                             R"(debug: {"is_success": false, "data": "\u001b]0;owned\u0007"}\x1b[2J\x0d\x0a\x9b6n)"));
    EXPECT_THAT(printed, testing::Not(testing::ContainsRegex("[\x1b\r\x9b]")));
}

TEST_F(DeviceTest, ASilentServerHoldsUpNeitherPlayingNorQuitting) {
    // Released at the end of the test body, before the fixture's destructor stops the server, so
    // the blocked handler can finish.
    const std::scoped_lock silence(gate_);
    script("wait 2\nexpect scene Home");
    EXPECT_TRUE(is_asking());
    quit();
}

} // namespace

} // namespace game
