/*
 * Posts forms to an HTTP server inside the test process and checks the reply or the error that
 * each post ends with. The fixture has the server running on a thread of its own before a test
 * body begins, and a test drives its post by calling poll() until that returns true. One route
 * hangs until the fixture is destroyed, which tells a post that waits for the server from one that
 * does not.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class FormPostTest : public testing::Test {
protected:
    FormPostTest() {
        // Exempts the loopback address from a proxy that the environment may name.
        setenv("no_proxy", "127.0.0.1", 1);
        server_.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        server_.Post("/broken", [](const Request&, Response& response) { response.status = 500; });
        server_.Post("/moved", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server_.Post("/flood", [](const Request&, Response& response) {
            // One character over the limit, the shortest reply that is too long.
            response.set_content(std::string(FormPost::longest_reply + 1, 'x'), "text/plain");
        });
        // The future is shared because the handler is kept in a std::function, which takes only
        // copyable callables.
        server_.Post("/hang", [this, released = release_.get_future().share()](const Request&, Response&) {
            is_hanging_ = true;
            released.wait();
        });
        // Binding here and not on the thread means the port is known before a test uses the
        // address.
        address_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~FormPostTest() override {
        // Comes before stop(): a "/hang" handler may still wait for this, and the listening thread
        // cannot end until it returns.
        release_.set_value();
        server_.stop();
    }

    static void finish(FormPost& post) {
        while (!post.poll()) std::this_thread::sleep_for(1ms);
    }

    httplib::Server server_;
    std::string address_;
    std::promise<void> release_;
    std::atomic<bool> is_hanging_ = false;
    // Declared last, so it is joined first, while the server and the promise that its handlers use
    // still exist.
    std::jthread listener_;
};

TEST_F(FormPostTest, SendsTheFieldsEscapedAndInOrder) {
    FormPost post(address_ + "/echo", {{"z", "MA=="}, {"a b", "é&"}, {"empty", ""}});
    finish(post);
    EXPECT_EQ(post.error(), "");
    EXPECT_EQ(post.reply(), "application/x-www-form-urlencoded z=MA%3D%3D&a%20b=%C3%A9%26&empty=");
}

TEST_F(FormPostTest, EveryFailureEndsWithItsReason) {
    // The redirect ends the post with its own status, 302, and is not followed.
    const std::pair<std::string, const char*> cases[] = {
        {address_ + "/broken", "500"},      {address_ + "/moved", "302"},    {address_ + "/flood", "too long"},
        {"http://127.0.0.1:1/", "connect"}, {"/api/device_id", "no server"}, {"file:///etc/passwd", "no server"},
    };
    for (const auto& [url, reason] : cases) {
        FormPost post(url, {{"a", "b"}});
        finish(post);
        EXPECT_THAT(post.error(), HasSubstr(reason)) << url;
    }
}

TEST_F(FormPostTest, ASilentServerRunsIntoTheTimeLimit) {
    FormPost post(address_ + "/hang", {{"a", "b"}}, 50ms);
    finish(post);
    EXPECT_THAT(post.error(), HasSubstr("Timeout"));
}

// The server answers only after the test, so any wait for it here would never end.
TEST_F(FormPostTest, NeitherPollingNorDroppingWaitsForTheServer) {
    FormPost post(address_ + "/hang", {{"a", "b"}}, 24h);
    while (!is_hanging_) ASSERT_FALSE(post.poll());
    // The handler is now known to be waiting. The post is then destroyed before the fixture
    // releases that handler, so a destructor that waited would hang here.
    EXPECT_FALSE(post.poll());
}

} // namespace
} // namespace engine
