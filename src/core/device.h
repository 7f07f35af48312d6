#pragma once

#include "core/game.h"

namespace game {

struct request_result;

/// Asks the server for this installation's id, stores it and removes itself. After any failure the next launch asks
/// again.
class device final : public Component {
public:
    static constexpr const char* DEVICE_ID = "DEVICE_ID";

    /// 0 until it has been fetched.
    static int ID() { return settings::get_int(DEVICE_ID); }
    static void set_ID(int id) { settings::set_int(DEVICE_ID, id); }
    static bool is_need_get_device_id() { return ID() == 0; }
    /// Adds one to the app controller's object, unless the id is known.
    static void begin_async();

private:
    void start() override;

    void on_reply(const request_result& rr);
};

} // namespace game
