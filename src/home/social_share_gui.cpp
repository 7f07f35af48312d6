/*
 * Builds the unlock popup out of the home screen's own content: it clones the card already laid
 * out in the map or vehicle list, so `home_GUI` and its lists must exist before `load` is called.
 * `load` fills the popup through `init` before showing it. `init` may run again, since it first
 * destroys the cards left by the call before. While the popup is up, `update` copies the
 * screenshot component's busy state to `busy_mark`.
 */
#include "home/social_share_gui.h"

#include "core/analytics_v3.h"
#include "core/constants.h"
#include "core/helper.h"
#include "core/sound_manager.h"
#include "core/stored_keys.h"
#include "engine/platform/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_gui.h"
#include "home/overlay_popup.h"
#include "home/share_screenshot.h"
#include "home/vehicle_selector.h"
#include "localization/string_localized.h"

namespace game {
namespace {

constexpr float card_scale = 1.5f;
constexpr Vec3 vehicle_card_position{0, -400, 0};
constexpr double close_button_delay = 2;

/// Both lists begin with a spacer.
Object& slot_of(std::string_view list_path, int index) {
    return home_GUI::Instance->object().find(list_path)->child(index + 1);
}

} // namespace

REGISTER_COMPONENT(social_share_GUI);

void social_share_GUI::describe(Schema<social_share_GUI>& schema) {
    popup_core::describe(schema);
    schema.field("message_txt", &social_share_GUI::message_txt);
    schema.field("share_btn", &social_share_GUI::share_btn);
    schema.field("content_container", &social_share_GUI::content_container);
    schema.field("close_btn", &social_share_GUI::close_btn);
    schema.field("shareScreenShot", &social_share_GUI::shareScreenShot);
    schema.field("busy_mark", &social_share_GUI::busy_mark);
}

void social_share_GUI::load(bool is_map, bool is_sound) {
    social_share_GUI& popup = overlay_popup<social_share_GUI>("popup/social_share_GUI");
    popup.init(is_map);
    popup.show(true);
    if (is_sound) SoundManager::Instance->play_scale(SoundManager::Instance->congratulations, 1);
}

void social_share_GUI::init(bool is_map) {
    for (Object* earlier : content_container->children()) destroy(*earlier);
    is_map ? show_map_card() : show_vehicle_card();

    message_txt->text =
        fmt::format("{}\n{}", string_localized::congratulations_(), string_localized::unlocked_successfully_());
    // `is_map` is captured by value because the handler runs long after this call has returned.
    share_btn->on_click.set(*this, [this, is_map] {
        // The message is built at the tap, so each share draws its call to action anew.
        shareScreenShot->Share(GetMessage(), {});
        analytics_v3::log("share", is_map ? "unlock_map" : "unlock_car", "");
    });
}

void social_share_GUI::update() {
    busy_mark->set_active(shareScreenShot->isProcessing);
}

void social_share_GUI::show_map_card() {
    // With no level stored, 1 is used, which is child 2 of the list because of the spacer.
    Object& slot = slot_of("Panel/MAP/LevelRoot", settings::get_int(stored_keys::selected_level, 1));
    Object& score = *helper::get_child(show_copy(slot.child(0), {}), "best_score_txt");

    const Ref<Text> label = score.get<Text>();
    label->text = to_upper(string_localized::play());
    label->set_enabled(false);
    if (score.child_count() > 0) destroy(score.child(0));
    // The copy's score becomes a button that closes the popup; no race is started from here.
    score.add<Button>().on_click.set(*this, [this] { close(); });
}

void social_share_GUI::show_vehicle_card() {
    Object& card = slot_of("Panel/VehicleSelector/LevelRoot", vehicle_selector::selected_vehicle());
    // A vehicle card may have no shade, and its copy is then left as it is.
    if (const Ref<Object> shade = helper::get_child_contains(show_copy(card, vehicle_card_position), "dark_bg_img"))
        shade->set_active(false);
}

// Activates the source card itself as well, and leaves it active. Position and scale are set after
// cloning, so they count relative to `content_container`.
Object& social_share_GUI::show_copy(Object& card, Vec3 position) {
    card.set_active(true);
    Object& copy = clone(card, content_container);
    copy.set_local_position(position);
    copy.set_local_scale(card_scale);
    return copy;
}

Routine social_share_GUI::show_close_btn_delay() {
    close_btn->set_active(false);
    co_await seconds(close_button_delay);
    close_btn->set_active(true);
}

std::string social_share_GUI::GetMessage() {
    return fmt::format("\n{}\n{} #skarrowdash\n", constants::URL_STORE_FULL, to_upper(getCTA()));
}

std::string social_share_GUI::getCTA() {
    // The default takes 4 and whatever else lies outside 1 to 3, so there is a string for every
    // draw.
    switch (helper::random(1, 4)) {
    case 1: return std::string(string_localized::tap_to_play());
    case 2: return std::string(string_localized::click_to_get());
    case 3: return std::string(string_localized::play_it_());
    default: return std::string(string_localized::click_to_see());
    }
}

} // namespace game
