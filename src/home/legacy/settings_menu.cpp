/*
 * Fills the older settings controls from the stored settings at `start`, and writes a control's
 * value back when its operation is called. The volumes are stored at once, while the toggles go
 * through a routine that waits for the end of the frame. Resolution and quality are stored as
 * plain numbers, which two small tables turn into labels. Only the quality is also applied to the
 * screen here.
 */
#include "home/legacy/settings_menu.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/legacy/legacy_store.h"

#include <span>

namespace game {
namespace {

constexpr const char* quality_key = "Quality";

// Pairs a stored number with its label. The numbers may have gaps, as the qualities 0, 3 and 5 do,
// so a table is searched by `value` and not indexed.
struct Choice {
    int value;
    const char* name;
};

constexpr Choice resolutions[] = {{0, "500"}, {1, "720P"}, {2, "1080P"}};
constexpr Choice qualities[] = {{0, "Low"}, {3, "Medium"}, {5, "High"}};

// Without a match the label is not touched, so at `start` an unnamed value leaves the text that
// the label already had.
void show_choice(Text& label, std::span<const Choice> choices, int value) {
    for (const Choice& choice : choices)
        if (choice.value == value) label.text = choice.name;
}

} // namespace

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::describe(Schema<SettingsMenu>& schema) {
    schema.field("engineVolume", &SettingsMenu::engineVolume);
    schema.field("musicVolume", &SettingsMenu::musicVolume);
    schema.field("showDistance", &SettingsMenu::showDistance);
    schema.field("coinAudio", &SettingsMenu::coinAudio);
    schema.field("currentResolution", &SettingsMenu::currentResolution);
    schema.field("currentQuality", &SettingsMenu::currentQuality);
    schema.field("activateCheats", &SettingsMenu::activateCheats);
    schema.operation("SetEngineVolume", &SettingsMenu::SetEngineVolume);
    schema.operation("SetMusicVolume", &SettingsMenu::SetMusicVolume);
    schema.operation("SetShowDistance", &SettingsMenu::SetShowDistance);
    schema.operation("SetCoinAudio", &SettingsMenu::SetCoinAudio);
    schema.operation("SetResolution", &SettingsMenu::SetResolution);
    schema.operation("SetQualityLevel", &SettingsMenu::SetQualityLevel);
    schema.operation("EnterCheat", &SettingsMenu::EnterCheat);
}

void SettingsMenu::start() {
    showDistance->set_on(legacy_store::is_marked(legacy_store::show_distance));
    coinAudio->set_on(legacy_store::is_marked(legacy_store::coin_audio));
    show_choice(*currentResolution, resolutions, settings::get_int(legacy_store::resolution));
    show_choice(*currentQuality, qualities, settings::get_int(quality_key));
    engineVolume->set_value(settings::get_float(stored_keys::engine_volume));
    musicVolume->set_value(settings::get_float(stored_keys::music_volume));
}

void SettingsMenu::SetEngineVolume() {
    // The slider's value is stored as it is; `StoredVolume` holds it between 0 and 1 when reading
    // it.
    settings::set_float(stored_keys::engine_volume, engineVolume->value());
}

void SettingsMenu::SetMusicVolume() {
    settings::set_float(stored_keys::music_volume, musicVolume->value());
}

void SettingsMenu::SetShowDistance() {
    // The routine goes on after this method returns. It has its own copy of the `Ref`, and the key
    // is a string literal, so both last through the wait.
    run(legacy_store::store_toggle(legacy_store::show_distance, showDistance));
}

void SettingsMenu::SetCoinAudio() {
    run(legacy_store::store_toggle(legacy_store::coin_audio, coinAudio));
}

void SettingsMenu::SetResolution(int value) {
    settings::set_int(legacy_store::resolution, value);
    show_choice(*currentResolution, resolutions, value);
}

void SettingsMenu::SetQualityLevel(int value) {
    settings::set_int(quality_key, value);
    show_choice(*currentQuality, qualities, value);
    // Only the applied value is clamped: a -1 stays -1 in the settings, while the screen gets 0.
    Screen::get().quality = std::clamp(value, 0, Screen::highest_quality);
}

} // namespace game
