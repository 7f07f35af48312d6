#pragma once

#include "engine/scene/component.h"

#include <list>

namespace engine {

/// Holds the waiting routines and the delayed calls of every component.
class Scheduler : public Service<Scheduler> {
public:
    void run(Component& owner, Routine routine);
    void call_after(Component& owner, double delay, std::function<void()> action);

    /// Resumes the routines and makes the calls whose time has come.
    void run_due();
    /// Resumes the routines that wait for the end of the frame, and frees those that are over.
    void run_end_of_frame();
    /// Frees what has ended or lost its owner.
    void sweep();

private:
    struct Task {
        Ref<Component> owner;
        unsigned epoch = 0;
        Routine routine;
        double due = 0;
        /// The frame in which it last ran.
        std::uint64_t frame = 0;
    };
    struct Call {
        Ref<Component> owner;
        unsigned epoch = 0;
        std::function<void()> action;
        double due = 0;
    };

    static bool is_waiting(const Task& task);
    static void resume(Task& task, double logical_time);

    // Lists, because a running routine or call adds to them.
    std::list<Task> tasks_;
    std::list<Call> calls_;
};

} // namespace engine
