#pragma once

#include "engine/base/service.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AdKind { banner, interstitial, rewarded };

/// Delivered on a later frame than their cause, and never once the `Ad` is gone. Each may be left empty, and may
/// replace or drop its own `Ad`.
struct AdEvents {
    std::function<void()> loaded{};
    std::function<void(const std::string& error)> failed{};
    std::function<void()> opened{};
    std::function<void()> clicked{};
    std::function<void()> closed{};
};

/// Where ads come from, and what puts them on the screen.
class AdProvider {
public:
    /// An ad on the screen. Destroying it takes the ad away.
    class View {
    public:
        virtual ~View() = default;
        /// The player has dismissed it.
        virtual bool is_closed() const = 0;
        /// Whether it was tapped since the last call.
        virtual bool take_click() = 0;
    };

    virtual ~AdProvider() = default;
    virtual void initialize(std::string_view /*application_id*/) {}
    virtual bool fills(AdKind kind, std::string_view placement) = 0;
    virtual std::unique_ptr<View> present(AdKind kind, std::string_view placement) = 0;
};

/// One ad, loading from the moment it is made; a default-made one is no ad at all. A banner leaves the screen with
/// its `Ad`, and of several shown banners only the newest is on the screen. A full-screen ad stays until dismissed,
/// and a second one waits its turn.
class Ad {
public:
    Ad() = default;
    Ad(AdKind kind, std::string placement, AdEvents events);
    Ad(Ad&& other) noexcept;
    Ad& operator=(Ad&& other) noexcept;
    ~Ad();

    /// Loaded, and not shown yet.
    bool is_loaded() const;
    /// Does nothing unless `is_loaded`.
    void show();

private:
    int id_ = 0;
};

/// The ad layer. Without a provider nothing ever fills.
class Ads : public Service<Ads> {
public:
    /// A failure is reported no sooner than this after its request, so that retrying at once does not spin.
    static constexpr double failure_delay = 5;

    Ads();
    ~Ads();

    void set_provider(std::unique_ptr<AdProvider> provider);
    /// Names the application to the ad network.
    void initialize(std::string_view application_id);
    /// Delivers the events that are due, and puts up and takes down the ads. Called by the engine at the start of every
    /// frame, with unscaled time.
    void update(double seconds);

private:
    friend class Ad;
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
