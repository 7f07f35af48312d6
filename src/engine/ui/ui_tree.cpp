/*
 * Walks the object tree below the outermost canvases and turns it into a flat list of items in
 * drawing order, with their places and clips. Painting goes through that list forwards and touch
 * lookup goes through it backwards, so what is drawn on top is touched first. A second walk runs
 * the same drawing code ahead of time through the screen's `foresee` hook, for subtrees that may
 * still be inactive; it works out places from the parents instead of from the list.
 */
#include "engine/ui/ui_tree.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// A pulse or an overshoot up to this scale is not worth sharper pictures.
constexpr float least_scale_to_sharpen = 1.25f;

struct Layer {
    int order = 0;
    std::vector<UiItem> items;
};

template <class T>
T* running(const Object& object) {
    for (const auto& component : object.component_list())
        if (T* found = component->is_running() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    return nullptr;
}

// Rounds up to the next half, so that a changing scale asks for few different densities: 1.3 and
// 1.5 both give 1.5, while 1.2 gives 1.
float sharpening(Vec3 scale) {
    const float larger = std::max(std::abs(scale.x), std::abs(scale.y));
    return larger > least_scale_to_sharpen ? std::ceil(larger * 2) / 2 : 1;
}

/// Where `child` is drawn, inside a parent drawn at `outer`.
UiPlace place_in(const UiPlace& outer, const Object& child) {
    return {outer.transform * child.local_transform(outer.rect), child.layout.rect_in(outer.rect),
            outer.density * sharpening(child.local_scale())};
}

// Adds the item before its children, which puts a parent beneath them. A running canvas opens a
// layer of its own for its whole subtree. The layer is passed as an index because `layers` may
// reallocate as it grows, which would leave a reference dangling.
void list_subtree(const UiItem& item, std::size_t layer, std::vector<Layer>& layers) {
    if (const Canvas* canvas = running<Canvas>(*item.object)) {
        layer = layers.size();
        layers.push_back({canvas->order, {}});
    }
    layers[layer].items.push_back(item);
    if (item.object->child_count() == 0) return;

    const UiPlace& outer = item.place;
    // A mask narrows the clip of what lies under it, while its own item keeps the clip it was
    // given.
    const Rect clip = running<Mask>(*item.object) ? item.clip.clipped(outer.transform.bounds(outer.rect)) : item.clip;
    for (const auto& child : item.object->child_list()) {
        const Vec3 scale = child->local_scale();
        if (!child->is_active_in_scene() || scale.x == 0 || scale.y == 0) continue;
        list_subtree({child.get(), place_in(outer, *child), clip}, layer, layers);
    }
}

/// Where a root of the UI is drawn. An outermost canvas is scaled to fit the screen, so its scale is the density.
UiPlace root_place(const Object& root) {
    return {root.world_transform(), root.rect(), root.local_scale().x};
}

// Climbs to an outermost canvas or an object without a parent, then applies `place_in` on the way
// back down, giving the place that listing from that root would give.
UiPlace place_of(const Object& object) {
    const Ref<Object> parent = object.parent();
    const Ref<Canvas> canvas = object.get<Canvas>();
    if (!parent || (canvas && canvas->is_outermost())) return root_place(object);
    return place_in(place_of(*parent), object);
}

void foresee_graphic(Painter& painter, Object& object, const UiPlace& place) {
    for (const auto& component : object.component_list()) {
        // Asks for enabled rather than running, since the object may be inactive. Only the first
        // such graphic is drawn.
        auto* graphic = component->is_enabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (!graphic) continue;
        graphic->guarded([&] { graphic->draw(painter, place); });
        break;
    }
}

void foresee_subtree(Painter& painter, Object& object, const UiPlace& place, bool with_hidden) {
    foresee_graphic(painter, object, place);
    for (const auto& child : object.child_list()) {
        const Vec3 scale = child->local_scale();
        if ((!child->is_active() && !with_hidden) || scale.x == 0 || scale.y == 0) continue;
        foresee_subtree(painter, *child, place_in(place, *child), with_hidden);
    }
}

void foresee_with(const std::function<void(Painter&)>& paint) {
    const Screen& screen = Screen::get();
    if (!screen.foresee) return;
    screen.foresee([&](Painter& painter) {
        // What lies off the screen now may be scrolled into it.
        constexpr float far = 1e9f;
        painter.set_clip({{-far, -far}, {far, far}});
        paint(painter);
    });
}

} // namespace

bool UiItem::contains(Vec2 screen_point) const {
    Affine flat = place.transform;
    // Only x and y matter here, and a plain z axis keeps a z scale of 0 from making the transform
    // impossible to invert.
    flat.z_axis = {0, 0, 1};
    return clip.contains(screen_point) && place.rect.contains(flat.local_point(screen_point).xy());
}

Control* UiItem::control() const {
    return running<Control>(*object);
}

Rect drawn_rect(const UiItem& item) {
    Graphic* graphic = running<Graphic>(*item.object);
    const Rect area = graphic ? graphic->drawn_area(item.place) : Rect{};
    return area.is_empty() ? Rect{} : item.place.transform.bounds(area);
}

std::vector<UiItem> list_ui() {
    std::vector<Layer> layers;
    for (const Canvas* canvas : Running<Canvas>::all()) {
        if (!canvas->is_outermost()) continue;
        Object& object = canvas->object();
        // Layer 0 is only a placeholder: the object's own running canvas opens a new layer before
        // anything is stored.
        list_subtree({&object, root_place(object), {{}, screen_size()}}, 0, layers);
    }
    // The sort must be stable, so that canvases of equal order stay in the order in which the walk
    // met them.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });

    std::vector<UiItem> items;
    for (const Layer& layer : layers) items.insert(items.end(), layer.items.begin(), layer.items.end());
    return items;
}

// The result points into `items`, so it lasts no longer than that vector stays unchanged. Items
// without a running control are passed over and let the touch through to what lies beneath.
const UiItem* touched_item(const std::vector<UiItem>& items, Vec2 screen_point) {
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->control() && item->contains(screen_point)) return &*item;
    return nullptr;
}

void fit_canvases() {
    for (Canvas* canvas : Running<Canvas>::all()) canvas->fit_screen();
}

void paint_ui(Painter& painter) {
    for (const UiItem& item : list_ui()) {
        Graphic* graphic = running<Graphic>(*item.object);
        if (!graphic || item.clip.is_empty()) continue;
        painter.set_clip(item.clip);
        graphic->guarded([&] { graphic->draw(painter, item.place); });
    }
}

void foresee_ui(Object& root, bool with_hidden) {
    foresee_with([&](Painter& painter) { foresee_subtree(painter, root, place_of(root), with_hidden); });
}

void foresee_alone(Object& object) {
    foresee_with([&](Painter& painter) { foresee_graphic(painter, object, place_of(object)); });
}

} // namespace engine
