#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Made by `seconds`, `next_frame` and `end_of_frame`.
struct Wait {
    double seconds = 0;
    bool is_end_of_frame = false;
};

/// Waits in game time. A chain of these does not drift, whatever the frame rate.
constexpr Wait seconds(double duration) {
    return {duration, false};
}
/// Comes while game time stands still, too.
constexpr Wait next_frame() {
    return {};
}
/// After this frame has been drawn, or the next if that moment has passed.
constexpr Wait end_of_frame() {
    return {0, true};
}

/// A coroutine that does nothing until it is given to `Component::run`. Take its parameters by value, and write it
/// as a function rather than a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        promise_type() = default;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace engine
