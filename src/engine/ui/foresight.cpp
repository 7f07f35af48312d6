#include "engine/ui/foresight.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/running.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>

namespace engine {
namespace {

/// Once a scene has been up this long, in seconds: a quick way through it costs nothing.
constexpr double delay = 0.1;
/// Parts of the UI painted ahead in a frame, or else one template.
constexpr int parts_a_frame = 64;
/// Frames between two looks for what has come since.
constexpr int frames_between_gatherings = 30;

template <class T, class Key>
bool is_new(std::map<Key, Ref<T>>& seen, const Key& key, T& target) {
    Ref<T>& held = seen[key];
    if (held.get() == &target) return false;
    held = target;
    return true;
}

bool is_in_ui(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get())
        if (at->get<Canvas>()) return true;
    return false;
}

/// Calls `found` with each picture that a component in the subtree declares it may show in an image in place of that
/// image's own, and that image.
void each_picture_instead(Object& object, const std::function<void(Image&, const Sprite&)>& found) {
    for (const auto& component : object.component_list()) {
        const TypeInfo* info = registry::find_of(*component);
        if (!info) continue;
        const void* owner = dynamic_cast<const void*>(component.get());
        for (const TypeInfo::Field& field : info->fields)
            for (const auto& shown_on : field.shown_on) {
                auto* image = dynamic_cast<Image*>(shown_on(owner));
                if (!image) continue;
                field.visit(owner, [&](const std::type_info& type, const void* value) {
                    if (type != typeid(Sprite)) return;
                    const auto& sprite = *static_cast<const Sprite*>(value);
                    if (sprite != image->sprite) found(*image, sprite);
                });
            }
    }
    for (const auto& child : object.child_list()) each_picture_instead(*child, found);
}

/// Gives a copy the look that its components will take as they wake. A copy of a live subtree, `original`, is copied
/// in the same order; what has woken there looks as it does already, whatever the game has done to it since.
void look_as_if_awake(Object& copy, const Object* original = nullptr) {
    // Taking a look may add components, such as a label's outline, which need none.
    const std::size_t count = copy.component_list().size();
    for (std::size_t index = 0; index < count; ++index) {
        if (original && original->component_list()[index]->is_awake()) continue;
        Component& component = *copy.component_list()[index];
        component.guarded([&] { component.look_as_if_awake(); });
    }
    const auto& children = copy.child_list();
    for (std::size_t index = 0; index < children.size(); ++index)
        look_as_if_awake(*children[index], original ? original->child_list()[index].get() : nullptr);
}

/// Whether anything in the subtree has woken, as it does when it is first shown.
bool has_woken(const Object& object) {
    for (const auto& component : object.component_list())
        if (component->is_awake()) return true;
    return std::ranges::any_of(object.child_list(), [](const auto& child) { return has_woken(*child); });
}

/// An inactive object under `parent` that fills it, so that a copy under it is laid out as under `parent` itself and
/// never wakes.
Object& stand_in_under(Object& parent, const std::string& name) {
    Object& stand_in = create_object("foreseen " + name, parent);
    stand_in.set_active(false);
    stand_in.layout.anchor_min = {0, 0};
    stand_in.layout.anchor_max = {1, 1};
    return stand_in;
}

/// The pictures of an inactive part of the UI, as it will look once it is shown. It is painted as a copy beside it,
/// since its own components have not woken to give it their look, and the game is not to see them take it early.
void foresee_as_shown(Object& hidden) {
    // One that has been shown has its look already, and copying a large panel would cost the frame that hides it.
    if (has_woken(hidden)) return foresee_ui(hidden);
    const EffectsAhead with_effects;
    Object& stand_in = stand_in_under(*hidden.parent(), hidden.name);
    try {
        Object& copy = clone(hidden, stand_in);
        look_as_if_awake(copy, &hidden);
        foresee_ui(copy);
    } catch (const Error&) {
        // A component that was never registered cannot be copied; the part is painted as it stands.
        foresee_ui(hidden);
    }
    destroy(stand_in);
}

/// The label as it would show `text`, painted as a copy beside it in the look that it takes as it wakes.
void foresee_with_text(Text& label, std::string text) {
    Object& original = label.object();
    const EffectsAhead with_effects;
    Object& stand_in = stand_in_under(*original.parent(), original.name);
    try {
        Object& copy = clone(original, stand_in);
        look_as_if_awake(copy, &original);
        copy.get<Text>()->text = std::move(text);
        foresee_alone(copy);
    } catch (const Error&) {
        // A component that was never registered cannot be copied; the label is painted as it stands.
        std::swap(label.text, text);
        foresee_alone(original);
        std::swap(label.text, text);
    }
    destroy(stand_in);
}

/// Only the image itself: what lies under it shows as it would with its own picture.
void paint_instead(Image& image, const Sprite& sprite) {
    const Sprite shown = std::exchange(image.sprite, sprite);
    foresee_alone(image.object());
    image.sprite = shown;
}

} // namespace

REGISTER_COMPONENT(ShownLater);

void ShownLater::describe(Schema<ShownLater>& schema) {
    schema.field("templates", &ShownLater::templates);
    schema.field("waits_for_call", &ShownLater::waits_for_call);
    schema.operation("soon", &ShownLater::soon);
}

bool ShownLater::is_due() const {
    if (waits_for_call && !is_called_) return false;
    if (Clock::get().real_time < enabled_at_ + delay) return false;
    if (is_in_ui(object()) || !Camera::main()) return true;
    const Projection view = Camera::main()->projection();
    const Vec3 place = object().position();
    const Vec2 point = view.to_screen(place);
    return view.sees(place.z) && Rect{-view.screen, view.screen * 2.0f}.contains(point);
}

void ShownLater::on_enable() {
    enabled_at_ = Clock::get().real_time;
    Running<ShownLater>::add(*this);
}

void ShownLater::on_disable() {
    Running<ShownLater>::remove(*this);
}

void Foresight::begin_scene() {
    age_ = 0;
    frames_to_gather_ = 0;
    for (auto& rank : jobs_) rank.clear();
    asked_.clear();
    hidden_.clear();
    shown_.clear();
    templates_.clear();
}

void Foresight::foresee_text(Text& label, std::string text) {
    asked_.push_back({.label = label, .text = std::move(text)});
}

void Foresight::step(double real_seconds) {
    age_ += real_seconds;
    if (age_ >= delay) make_some();
    // The frame that asked has done its work already; the next one has room for this.
    for (Job& job : std::exchange(asked_, {})) jobs_[asked_rank].push_back(std::move(job));
}

void Foresight::make_some() {
    gather_shown_later();
    if (frames_to_gather_-- <= 0) {
        gather();
        frames_to_gather_ = frames_between_gatherings;
    }
    // A part of the UI that is there already is only painted, and a few of them take less than a template's copy.
    for (int done = 0; done < parts_a_frame;) {
        const auto rank = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& jobs) { return !jobs.empty(); });
        if (rank == jobs_.end()) return;
        const Job job = std::move(rank->front());
        rank->pop_front();
        run(job);
        if (job.shown_later) return;
        ++done;
    }
}

void Foresight::gather_shown_later() {
    for (ShownLater* later : Running<ShownLater>::all()) {
        if (!later->is_due()) continue;
        // What the world leads to is shown on the scene's canvas.
        const Ref<Object> parent = is_in_ui(later->object()) ? Ref<Object>(later->object())
                                   : Canvas::first()         ? Ref<Object>(Canvas::first()->object())
                                                             : Ref<Object>();
        for (const Template& shown : later->templates)
            if (parent && templates_.insert(shown.path()).second)
                jobs_[later_rank].push_back({.shown_later = shown, .parent = parent});
    }
}

void Foresight::gather() {
    for (Canvas* canvas : Running<Canvas>::all())
        if (canvas->is_outermost()) gather_hidden(canvas->object());
    for (Canvas* canvas : Running<Canvas>::all())
        if (canvas->is_outermost()) gather_components(canvas->object());
}

void Foresight::gather_hidden(Object& object) {
    for (const auto& child : object.child_list()) {
        const Vec3 scale = child->local_scale();
        if (scale.x == 0 || scale.y == 0) continue;
        if (child->is_active()) {
            gather_hidden(*child);
        } else if (is_new(hidden_, static_cast<const Object*>(child.get()), *child)) {
            jobs_[hidden_rank].push_back({.hidden = *child});
        }
    }
}

void Foresight::gather_components(Object& object) {
    each_picture_instead(object, [this](Image& image, const Sprite& sprite) {
        if (is_new(shown_, std::pair<const Image*, const Picture*>(&image, &sprite.picture()), image))
            jobs_[image.object().is_active_in_scene() ? instead_rank : hidden_instead_rank].push_back(
                {.image = image, .sprite = sprite});
    });
}

void Foresight::run(const Job& job) {
    if (const Ref<Object> hidden = job.hidden) {
        if (!hidden->is_active()) foresee_as_shown(*hidden);
    } else if (const Ref<Image> image = job.image) {
        paint_instead(*image, job.sprite);
    } else if (const Ref<Text> label = job.label) {
        foresee_with_text(*label, job.text);
    } else if (const Ref<Object> parent = job.parent) {
        // A copy that never wakes touches nothing; it shows what the pictures will be, and goes. Its effects are left
        // out: dialogs are many and large, and their outlines would fill the glyph atlas ahead of what the screen
        // needs, so that a panel shown later makes every glyph on the screen again.
        Object& stand_in = stand_in_under(*parent, job.shown_later.path());
        Object& shown = instantiate(job.shown_later, stand_in);
        look_as_if_awake(shown);
        foresee_ui(shown, true);
        each_picture_instead(shown, paint_instead);
        destroy(stand_in);
    }
}

} // namespace engine
