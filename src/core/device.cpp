#include "core/device.h"

#include "core/game_controller.h"
#include "core/helper.h"
#include "core/server_v1.h"
#include "engine/platform/encoding.h"
#include "engine/platform/text.h"

namespace game {
namespace {

/// Nothing for a refusal, and for a reply that cannot be read.
std::optional<int> id_in(std::string_view reply) {
    const std::optional<api_result> result = api_result::from_json(reply);
    if (!result || !result->is_success) return {};
    const std::optional<std::string> digits = from_base64(result->data);
    return digits ? parse_int(*digits) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(device);

void device::begin_async() {
    if (!is_need_get_device_id()) return log::debug("DEVICE ID done");
    game_controller::Instance->object().add<device>();
}

void device::start() {
    log::debug("BEGIN device SYNC");
    run(server_v1::request("api/device_id", {}, [this](const request_result& rr) {
        on_reply(rr);
        destroy(this);
    }));
}

void device::on_reply(const request_result& rr) {
    // What the server sent may hold anything, even what a terminal takes for commands.
    if (!rr.is_success) return helper::LOG_EDITOR("device FAILURE " + printable(rr.data));
    helper::LOG_EDITOR(printable(rr.data));
    const std::optional<int> id = id_in(rr.data);
    // 0 stands for none yet, and a stored negative number would stop every later launch from asking.
    if (!id || *id <= 0) return log::debug("DATA FAILURE");
    set_ID(*id);
    helper::LOG_EDITOR(fmt::format("DEVICE ID: {}", *id));
}

} // namespace game
