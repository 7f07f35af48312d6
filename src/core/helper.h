#pragma once

#include "core/game.h"

namespace engine {
class Graphic;
class Shadow;
} // namespace engine

namespace game {

/// Small utilities that the whole game shares.
struct helper {
    /// The last result of `random_not_duplicate`, whoever asked.
    static inline int last_random = 0;

    /// "9999", "12.3K", "4.5M" and so on through B, T and aa to zz; "error" beyond that.
    static std::string format_short_money(double num, int amount_decimal = 1);

    /// From `min` to `max`, with `min` twice as likely as each of the others.
    static int random(int min, int max);
    /// The same, but never `last_random`, unless the range holds nothing else.
    static int random_not_duplicate(int min, int max);

    /// The first direct child of that name, or none.
    static Ref<Object> get_child(Ref<Object> parent, std::string_view child_name);
    static Ref<Object> get_child_contains(Ref<Object> parent, std::string_view child_name);
    /// The object of the scene's own canvas. Raises an `Error` when there is no canvas.
    static Ref<Object> GUI();

    /// Raises an `Error` unless it reads "#RRGGBB" or "#RRGGBBAA".
    static Color color_from_hex(std::string_view hex_color);
    static Color clone_color(Color source) { return source; }
    /// The object's image, or else its label, or none.
    static Ref<Graphic> graphic_of(Ref<Object> go);
    /// Its shadow effects by position, or none. An outline counts as one.
    static Ref<Shadow> shadow_of(Ref<Object> go, std::size_t position);
    /// These apply to the graphic and to the first two shadow effects.
    static void set_alpha(Ref<Object> go, float alpha);
    static void reset_full_alpha(Ref<Object> go) { set_alpha(go, 1); }

    static std::string encode64(std::string_view inputText);
    /// Raises an `Error` for a text that is not Base64.
    static std::string decode64(std::string_view encodedText);
    /// Title case. A word in capitals stays as it is.
    static std::string Capitalize(std::string_view str);

    /// Warns that the stored `key` is damaged and what is used instead. Stored amounts are read many times a second,
    /// so each damaged value is reported once.
    static void warn_stored(const char* key, std::string_view what);
    static constexpr const char* below_nothing = "is below nothing, so nothing is used";
    /// Written only when `is_editor`.
    static void LOG_EDITOR(std::string_view line);
    /// The game was started for a developer.
    static bool is_editor();
    static bool is_android() { return true; }
    static bool is_ios() { return false; }
    /// Asks the system each time.
    static bool is_amazon();
    /// The rule of `is_amazon`: the maker "amazon" and a model with "aft" or "kf" in it, in any case.
    static bool is_amazon_device(std::string_view manufacturer, std::string_view model);

    static Vec3 set_vector3_x(Vec3 v3, float x_new) { return {x_new, v3.y, v3.z}; }
    static Vec3 set_vector3_y(Vec3 v3, float y_new) { return {v3.x, y_new, v3.z}; }
};

} // namespace game
