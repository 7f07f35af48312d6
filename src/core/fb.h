#pragma once

#include "core/build_settings.h"
#include "core/game.h"

namespace game {

/// Where a social login would connect. None is connected, so nobody is ever logged in.
class fb final : public Component {
public:
    static constexpr const char* FB_USER_ID = "FB_USER_ID";
    static constexpr std::array<std::string_view, 3> permissions = {"public_profile", "email", "user_friends"};

    static inline bool is_restore_purchase = false;

    /// Not written: no login reports anything.
    Ref<Text> test_txt;
    std::string page_id_number = build_settings::social_page_id;

    static void describe(Schema<fb>& schema);

    static std::string user_id() { return settings::get_string(FB_USER_ID); }
    static void set_user_id(std::string_view id) { settings::set_string(FB_USER_ID, id); }
    static bool is_need_login() { return user_id().empty(); }
    static void login(bool is_restoring) { is_restore_purchase = is_restoring; }

    /// Game time stands still while the login's own screen hides the game.
    void on_game_shown(bool isGameShown) { set_time_scale(isGameShown ? 1 : 0); }
    void share(std::string_view /*link*/) {}
    void InitCallback() {}
};

} // namespace game
