/*
 * Moves a component between its states by comparing its flags with what they should be, and hands
 * routines and delayed calls to the scheduler, cancelling them by raising an epoch.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    is_enabled_ = enabled;
    sync();
}

void Component::sync() {
    if (!is_awake_ && !is_dying_ && object_->is_active_in_scene()) {
        is_awake_ = true;
        guarded([this] { awake(); });
    }
    // Worked out after `awake`, which may have disabled this component or deactivated its object.
    const bool should_run = is_enabled_ && !is_dying_ && object_->is_active_in_scene();
    if (should_run == is_running_) return;
    // Set before the callback, so that a nested sync, as when `on_enable` disables its own
    // component, sees the new state.
    is_running_ = should_run;
    if (is_running_) World::get().enlist(*this);
    guarded([this] { is_running_ ? on_enable() : on_disable(); });
}

void Component::run(Routine routine) {
    if (!is_dying_ && object_->is_active_in_scene()) Scheduler::get().run(*this, std::move(routine));
}

void Component::stop_routines() {
    ++routine_epoch_;
}

void Component::call_after(double delay, std::function<void()> action) {
    Scheduler::get().call_after(*this, delay, std::move(action));
}

void Component::cancel_calls() {
    ++call_epoch_;
}

void Component::report(const std::exception& error) const {
    log::error(object_->path() + ": " + error.what());
}

} // namespace engine
