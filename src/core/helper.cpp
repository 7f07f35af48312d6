/*
 * Formats amounts, draws random numbers, finds children and graphics of objects, and answers
 * questions about the device. Lookups that may find nothing return an empty reference, while a
 * missing canvas or an unreadable text raises an `Error`. Two things are remembered between calls:
 * the last number drawn without repeats and the damaged values already reported.
 */
#include "core/helper.h"

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/platform/app.h"
#include "engine/platform/encoding.h"
#include "engine/platform/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <map>

namespace game {
namespace {

constexpr double shortest_shortened = 10000;
constexpr double unit_step = 1000;
constexpr std::string_view named_units = "KMBT";
constexpr int letters = 26;

/// Halves go to the even neighbour.
double round_even(double number) {
    // Follows the current rounding mode, which is to the nearest even unless something changes it.
    return std::nearbyint(number);
}

/// The suffix of 1000 to the power of `index` + 1.
std::string unit_suffix(std::size_t index) {
    if (index < named_units.size()) return {named_units[index]};
    // After T come doubled letters: index 4 is "aa", 5 is "bb" and 29 is "zz".
    return std::string(2, static_cast<char>('a' + (index - named_units.size())));
}

template <class Matches>
Ref<Object> first_child(const Object& parent, Matches matches) {
    for (const auto& child : parent.child_list())
        if (matches(child->name)) return *child;
    return {};
}

} // namespace

std::string helper::format_short_money(double num, int amount_decimal) {
    if (!std::isfinite(num)) return "error";
    // Adding 0 turns the -0 of a counter that has just run down into 0.
    const double whole = round_even(num) + 0.0;
    // Rounded first, so 9999.6 already counts as 10000 and gets a suffix. Negative amounts of any
    // size leave here in full.
    if (whole < shortest_shortened) return shown_fixed(whole, 0);

    for (std::size_t index = 0; index < named_units.size() + letters; ++index) {
        const double in_units = whole / std::pow(unit_step, static_cast<double>(index + 1));
        // Tests the rounded number so that "1000K" never shows: 999400 stays in K as 999.4, but
        // 999600 would round to 1000 and moves on to M.
        if (round_even(in_units) < unit_step) return shown_fixed(in_units, amount_decimal) + unit_suffix(index);
    }
    return "error";
}

int helper::random(int min, int max) {
    // The draw starts one below `min` and that extra number is lifted to `min`. For 1 to 4 it
    // draws 0 to 4, and both 0 and 1 give 1.
    return std::max(game_random().integer(min - 1, max), min);
}

int helper::random_not_duplicate(int min, int max) {
    // Draws again until the number differs. The `min < max` test ends the loop for a range of one
    // number, which could otherwise repeat forever.
    int drawn = random(min, max);
    while (drawn == last_random && min < max) drawn = random(min, max);
    return last_random = drawn;
}

Ref<Object> helper::get_child(Ref<Object> parent, std::string_view child_name) {
    return first_child(*parent, [=](std::string_view name) { return name == child_name; });
}

Ref<Object> helper::get_child_contains(Ref<Object> parent, std::string_view child_name) {
    // Case matters, and an empty `child_name` matches the first child.
    return first_child(*parent, [=](std::string_view name) { return name.find(child_name) != name.npos; });
}

Ref<Object> helper::GUI() {
    const Ref<Canvas> canvas = Canvas::first();
    if (!canvas) throw Error("the scene has no canvas");
    return canvas->object();
}

Color helper::color_from_hex(std::string_view hex_color) {
    if (const auto color = parse_color(hex_color)) return *color;
    throw Error(fmt::format("\"{}\" is not a colour", hex_color));
}

Ref<Graphic> helper::graphic_of(Ref<Object> go) {
    // An object with both an image and a label is treated as its image.
    if (const auto image = go->get<Image>()) return image;
    return go->get<Text>();
}

// `position` counts down on shadows only, as the other components fail the test before it.
// Position 1 skips the first shadow and returns the second.
Ref<Shadow> helper::shadow_of(Ref<Object> go, std::size_t position) {
    for (const auto& component : go->component_list())
        if (auto* shadow = dynamic_cast<Shadow*>(component.get()); shadow && position-- == 0) return shadow;
    return {};
}

void helper::set_alpha(Ref<Object> go, float alpha) {
    if (const auto graphic = graphic_of(go)) graphic->color.a = alpha;
    for (const auto& effect : {shadow_of(go, 0), shadow_of(go, 1)})
        if (effect) effect->color.a = alpha;
}

std::string helper::encode64(std::string_view inputText) {
    return to_base64(inputText);
}

std::string helper::decode64(std::string_view encodedText) {
    if (auto text = from_base64(encodedText)) return std::move(*text);
    throw Error("the text is not Base64");
}

std::string helper::Capitalize(std::string_view str) {
    return to_title(str);
}

void helper::warn_stored(const char* key, std::string_view what) {
    // Holds the last value reported for each key. A stored -5 warns once however often it is read;
    // if it turns into -7, that warns again.
    static std::map<std::string, std::string, std::less<>> reported;
    const std::string value = settings::as_text(key);
    if (const auto last = reported.find(key); last != reported.end() && last->second == value) return;
    reported[key] = value;
    log::warning(fmt::format("the stored {} {}", key, what));
}

void helper::LOG_EDITOR(std::string_view line) {
    if (is_editor()) log::debug(line);
}

bool helper::is_amazon() {
    // The check for an `App` comes first, so before one exists the answer is simply no.
    return App::exists() && is_amazon_device(App::get().device_manufacturer(), App::get().device_model());
}

bool helper::is_amazon_device(std::string_view manufacturer, std::string_view model) {
    const std::string lower_model = to_lower(model);
    return to_lower(manufacturer) == "amazon" &&
           (lower_model.find("aft") != std::string::npos || lower_model.find("kf") != std::string::npos);
}

bool helper::is_editor() {
    return App::exists() && App::get().info.is_developer;
}

} // namespace game
