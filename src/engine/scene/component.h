#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <functional>

namespace engine {

class Collider;
struct Pointer;
template <class>
class Schema;

/// Behaviour on an object. A subclass overrides the moments that it needs, declares its fields and operations in a
/// static `describe(Schema<T>&)` if it has any, and has `REGISTER_COMPONENT(T)` in its source file.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    /// Another component of the same object, or none.
    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }

    bool is_enabled() const { return is_enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `on_enable` and `on_disable`.
    bool is_running() const { return is_running_; }
    /// Whether `awake` has run.
    bool is_awake() const { return is_awake_; }

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or this component is
    /// destroyed, and does not begin on an inactive object.
    void run(Routine routine);
    void stop_routines();
    /// Calls `action` after `delay` seconds of game time, also if the object is inactive by then.
    void call_after(double delay, std::function<void()> action);
    void cancel_calls();

    /// Calls `action`. An error that it raises is logged with this object's path and goes no further.
    template <class Action>
    void guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            report(error);
        }
    }

    /// Once, when the object is first active, even if this component is disabled.
    virtual void awake() {}
    virtual void on_enable() {}
    /// Once, before the first update or physics step.
    virtual void start() {}
    /// Also comes before `on_destroy`.
    virtual void on_disable() {}
    /// Only if `awake` has run.
    virtual void on_destroy() {}
    /// For a component whose `awake` sets how its object looks: gives it that look, so that what is painted ahead is
    /// what will be shown. It runs on a copy that is only painted and never wakes, so it touches its own object alone
    /// (its components, and those that it adds), and a second run changes nothing, as when `awake` calls it too.
    virtual void look_as_if_awake() {}

    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}

    /// These come to every enabled component on the object of the `Control` that is touched.
    virtual void on_pointer_down(const Pointer&) {}
    virtual void on_pointer_up(const Pointer&) {}
    virtual void on_drag_begin(const Pointer&) {}
    virtual void on_drag(const Pointer&) {}
    virtual void on_drag_end(const Pointer&) {}

private:
    friend class Object;
    friend class World;
    friend class Scheduler;

    /// Each physics step, each frame, and each frame after its routines. These bodies only mark the phase as not
    /// overridden, which takes the component out of it for good; being private, an override cannot call them.
    virtual void fixed_update() { skips_ |= bit(Phase::fixed_update); }
    virtual void update() { skips_ |= bit(Phase::update); }
    virtual void late_update() { skips_ |= bit(Phase::late_update); }

    enum class Phase { fixed_update, update, late_update };
    static constexpr unsigned bit(Phase phase) { return 1U << static_cast<unsigned>(phase); }

    /// Runs whichever of `awake`, `on_enable` and `on_disable` the present state calls for.
    void sync();
    void report(const std::exception& error) const;

    Object* object_ = nullptr;
    bool is_enabled_ = true;
    bool is_awake_ = false;
    bool is_running_ = false;
    bool is_started_ = false;
    bool is_dying_ = false;
    /// The phases that turned out not to be overridden, and those whose lists hold this component.
    unsigned skips_ = 0;
    unsigned listed_ = 0;
    /// Raised to cancel the routines or delayed calls made so far.
    unsigned routine_epoch_ = 0;
    unsigned call_epoch_ = 0;
};

} // namespace engine
