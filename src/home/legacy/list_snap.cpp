/*
 * Snaps a scrolling list to its nearest child when a drag ends, by gliding the content and not the
 * children.
 */
#include "home/legacy/list_snap.h"

#include "engine/scene/tween.h"
#include "engine/ui/scroll_view.h"

namespace game {
namespace {

constexpr TweenOptions glide{.seconds = 0.3f, .ease = Ease::out_cubic};

} // namespace

REGISTER_COMPONENT(ListSnap);

void ListSnap::describe(Schema<ListSnap>& schema) {
    schema.operation("focus", &ListSnap::focus);
}

void ListSnap::focus(int index) {
    Object& list = content();
    if (list.child_count() == 0) return;
    Vec3 place = list.local_position();
    // A child at x = 300 is in the middle when the content stands at -300.
    place.x = -list.child(std::clamp(index, 0, list.child_count() - 1)).local_position().x;
    tween_local_position(list, place, glide);
}

void ListSnap::on_drag_begin(const Pointer&) {
    // A glide still under way would move the content against the drag.
    stop_tweens(content());
}

void ListSnap::on_drag_end(const Pointer&) {
    const std::vector<Object*> entries = content().children();
    const auto nearest = std::ranges::min_element(entries, {}, [shift = content().local_position().x](Object* entry) {
        // With the content at -250, children at 0, 300 and 600 lie 250, 50 and 350 from the
        // middle, so index 1 wins.
        return std::abs(shift + entry->local_position().x);
    });
    focus(static_cast<int>(nearest - entries.begin()));
}

Object& ListSnap::content() const {
    return *get<ScrollView>()->content;
}

} // namespace game
