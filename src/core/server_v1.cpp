/*
 * Posts a form to the game's server and hands the outcome to a callback, waiting frame by frame so
 * that the game keeps running. The reply is passed on as raw text, which `api_result::from_json`
 * can read.
 */
#include "core/server_v1.h"

#include "core/device.h"
#include "core/helper.h"
#include "engine/platform/app.h"
#include "engine/platform/encoding.h"
#include "engine/platform/text.h"

namespace game {
namespace {

constexpr const char* android_os_id = "1";

template <class T>
T member_of(const JsonRecord& record, std::string_view name) {
    const auto member = record.find(name);
    const T* value = member == record.end() ? nullptr : std::get_if<T>(&member->second);
    return value ? *value : T{};
}

} // namespace

std::optional<api_result> api_result::from_json(std::string_view json) {
    const std::optional<JsonRecord> record = parse_json_record(json);
    if (!record) return {};
    return api_result{member_of<bool>(*record, "is_success"), member_of<std::string>(*record, "data")};
}

std::string server_v1::SERVER_URL() {
    return App::get().info.server_url;
}

// The parameters are taken by value because the routine lives on after the call returns, when
// references could dangle. `rc` must hold a function, as calling an empty one throws.
Routine server_v1::request(std::string url_more, FormPost::Form list_params, request_callback rc) {
    list_params.emplace_back("device_unique_identifier", App::get().device_identifier());
    list_params.emplace_back("device_id", helper::encode64(std::to_string(device::ID())));
    list_params.emplace_back("game_id_bundle", App::get().info.package_id);
    list_params.emplace_back("os_id", android_os_id);

    request_result result;
    result.time_begin = calendar::now();
    const std::string url = fmt::format("{}/{}", SERVER_URL(), url_more);
    log::debug(url);

    FormPost post(url, list_params);
    while (!post.poll()) co_await next_frame();

    result.time_end = calendar::now();
    log::debug(fmt::format("API request: {}s", shown_fixed(result.time_end.seconds_since(result.time_begin), 2)));
    // This tells only that the post ended without an error. The server's own verdict is the
    // `is_success` inside the reply.
    result.is_success = post.error().empty();
    result.data = result.is_success ? post.reply() : post.error();
    rc(result);
}

} // namespace game
