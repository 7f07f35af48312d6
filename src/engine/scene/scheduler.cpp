/*
 * Carries routines and delayed calls forward in game time, each noted with its owner and the
 * owner's epoch at that moment. A routine runs at once up to its first wait; after that, run_due
 * or run_end_of_frame resumes it, whichever the wait left in its promise calls for. An entry whose
 * owner is gone or has another epoch is passed over until sweep erases it.
 */
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// Durations come as floats, so 0.1 s is a hair longer than six frames.
constexpr double tolerance = 1e-5;

bool has_come(double due) {
    return due <= Clock::get().time + tolerance;
}

} // namespace

void Scheduler::run(Component& owner, Routine routine) {
    tasks_.push_back({owner, owner.routine_epoch_, std::move(routine)});
    resume(tasks_.back(), Clock::get().time);
}

void Scheduler::call_after(Component& owner, double delay, std::function<void()> action) {
    calls_.push_back({owner, owner.call_epoch_, std::move(action), Clock::get().time + delay});
}

bool Scheduler::is_waiting(const Task& task) {
    return task.owner && task.owner->routine_epoch_ == task.epoch && !task.routine.handle_.done();
}

void Scheduler::resume(Task& task, double logical_time) {
    Component& owner = *task.owner;
    Routine::promise_type& promise = task.routine.handle_.promise();
    task.frame = Clock::get().frame;
    task.routine.handle_.resume();
    // The logical time may lie before now: with frames of 0.02 s, a routine due at 2.0 and resumed
    // at 2.01 has its next 0.5 s wait end at 2.5.
    task.due = promise.wait.seconds > 0 ? logical_time + promise.wait.seconds : Clock::get().time;
    if (promise.failure) owner.guarded([&] { std::rethrow_exception(promise.failure); });
}

void Scheduler::run_due() {
    const Clock& clock = Clock::get();
    for (Task& task : tasks_) {
        // The frame check holds back next_frame, which is due at once, and routines that were
        // added during this loop.
        if (!is_waiting(task) || task.frame == clock.frame || !has_come(task.due)) continue;
        const Wait wait = task.routine.handle_.promise().wait;
        if (wait.is_end_of_frame) continue;
        // The next wait counts from when this one was due, but waits shorter than a frame build up no debt.
        resume(task, wait.seconds > 0 ? std::max(task.due, clock.time - clock.delta) : clock.time);
    }

    auto call = calls_.begin();
    // Counted beforehand, so a call that an action adds waits for the next run_due, even with no
    // delay.
    for (std::size_t left = calls_.size(); left > 0; --left, ++call) {
        if (!call->owner || call->owner->call_epoch_ != call->epoch || !has_come(call->due)) continue;
        std::exchange(call->owner, {})->guarded(call->action);
    }
}

void Scheduler::run_end_of_frame() {
    auto task = tasks_.begin();
    for (std::size_t left = tasks_.size(); left > 0; --left, ++task)
        if (is_waiting(*task) && task->routine.handle_.promise().wait.is_end_of_frame) resume(*task, Clock::get().time);
    sweep();
}

void Scheduler::sweep() {
    tasks_.remove_if([](const Task& task) { return !is_waiting(task); });
    calls_.remove_if([](const Call& call) { return !call.owner || call.owner->call_epoch_ != call.epoch; });
}

} // namespace engine
