#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class SpareContext;

/// What the graphics driver tells apart when it compiles code for a state, beyond the game's `DrawState`.
struct DriverState {
    bool is_textured = false;
    bool is_tinted = false;
    bool is_blended = false;
    bool is_on_texels = false;
    bool repeats = false;
};

/// Draws once with every state, each context on a thread of its own, so that the driver compiles its code for them.
class DriverWarmup {
public:
    explicit DriverWarmup(std::vector<std::unique_ptr<SpareContext>> contexts);
    DriverWarmup(const DriverWarmup&) = delete;
    DriverWarmup& operator=(const DriverWarmup&) = delete;
    /// Has each thread stop after the state that it is drawing, and waits for them.
    ~DriverWarmup();

    /// Until every state has been drawn, or no thread can go on.
    void wait();
    std::size_t states_drawn() const { return states_drawn_; }

    /// Every state that the driver tells apart, those that the first screens draw with first.
    static std::vector<DriverState> every_state();

private:
    void warm_up(SpareContext& context, const std::stop_token& stop);

    const std::vector<DriverState> states_ = every_state();
    std::vector<std::unique_ptr<SpareContext>> contexts_;
    std::atomic<std::size_t> next_state_ = 0;
    std::atomic<std::size_t> states_drawn_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace engine
