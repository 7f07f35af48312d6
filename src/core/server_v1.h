#pragma once

#include "core/game.h"
#include "engine/platform/calendar.h"
#include "engine/platform/http.h"

#include <optional>

namespace game {

struct request_result {
    bool is_success = false;
    /// The reply, or what went wrong.
    std::string data;
    DateTime time_begin{};
    DateTime time_end{9999, 12, 31, 23, 59, 59};
};

using request_callback = std::function<void(const request_result&)>;

/// What the server answers.
struct api_result {
    bool is_success = false;
    /// In Base64.
    std::string data;

    /// Nothing when `json` is not an object. A member that is missing or of another type keeps its default.
    static std::optional<api_result> from_json(std::string_view json);
};

/// The game's server.
struct server_v1 {
    static std::string SERVER_URL();
    /// Posts `list_params`, followed by the fields that identify this installation, and calls `rc` once with the
    /// outcome.
    static Routine request(std::string url_more, FormPost::Form list_params, request_callback rc);
};

} // namespace game
