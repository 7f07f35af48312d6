/*
 * Shows a countdown and hides the panel at its end, keeping the parent in front of its siblings
 * meanwhile.
 */
#include "home/ad_plane.h"

#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int first_number = 5;

} // namespace

REGISTER_COMPONENT(AdPlane);

void AdPlane::describe(Schema<AdPlane>& schema) {
    schema.field("mText", &AdPlane::mText);
    schema.field("adPlane", &AdPlane::adPlane);
}

void AdPlane::on_enable() {
    // Without this, a countdown left from an earlier enabling could write to the same text.
    stop_routines();
    run(count_down());
}

void AdPlane::update() {
    if (const Ref<Object> parent = object().parent()) parent->move_to_front();
}

Routine AdPlane::count_down() {
    for (int cTime = first_number; cTime >= 0; --cTime) {
        mText->text = std::to_string(cTime);
        // 0 also stays for a second, so the panel closes after six.
        co_await seconds(1);
    }
    adPlane->set_active(false);
}

} // namespace game
