#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An active UI object, as it stands at this moment.
struct UiItem {
    Object* object = nullptr;
    UiPlace place;
    /// The part of the screen that its masks leave it.
    Rect clip;

    Vec2 center() const { return place.transform.point(place.rect.center()).xy(); }
    bool contains(Vec2 screen_point) const;
    /// Its running control, or null.
    Control* control() const;
};

/// Where the item's graphic draws, in screen pixels and whatever its colour: a text's lines, an image's picture as
/// fitted in its rectangle, before any mask clips them. Empty when it has no running graphic, or an empty text.
Rect drawn_rect(const UiItem& item);
/// Every active UI object that is not scaled to nothing, in drawing order. Not to be kept while the scene changes.
std::vector<UiItem> list_ui();
/// The item whose control a touch at that point goes to, or null.
const UiItem* touched_item(const std::vector<UiItem>& items, Vec2 screen_point);

void fit_canvases();
void paint_ui(Painter& painter);
/// Has the pictures of a subtree that is not shown yet made on spare threads, at the sizes that it would show them now,
/// and the glyphs of its texts made at once, so that it appears without a hitch. Inactive objects inside it are left
/// out, unless `with_hidden`: for those that code shows later, or a copy whose components never run to show them.
void foresee_ui(Object& root, bool with_hidden = false);
/// The same for the object's own graphic, and nothing under it.
void foresee_alone(Object& object);

} // namespace engine
