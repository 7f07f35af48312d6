/*
 * Takes ads from request through loading or failure to the screen, and reports each change to the
 * handlers of their owner. An `Ad` holds just an id, and the data lies in `Ads::State`. `Ad::show`
 * only queues; `Ads::update` presents, advances and closes. Handlers run in the middle of that and
 * may drop or request ads, so requests are found again by id rather than kept across a call.
 */
#include "engine/platform/ads.h"

#include "engine/base/log.h"

#include <deque>
#include <map>
#include <utility>

namespace engine {
namespace {

/// Never reused, so an `Ad` that outlives its engine means nothing to the next.
int last_id = 0;

/// An error in one ad's handler or view is logged and leaves the others alone.
template <class Action>
void guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        log::error(std::string("ad: ") + error.what());
    }
}

} // namespace

struct Ads::State {
    // A request becomes loaded or failing at its first update. Failing turns into spent after the
    // delay, and loaded does so when the ad is told to show. Nothing leaves spent.
    enum class Stage { requested, failing, loaded, spent };
    struct Request {
        AdKind kind;
        std::string placement;
        AdEvents events;
        Stage stage = Stage::requested;
        double age = 0;
    };
    /// An ad that was told to show. It has a view while it is the one on the screen.
    struct Showing {
        int id;
        AdKind kind;
        std::string placement;
        std::unique_ptr<AdProvider::View> view{};
    };

    std::unique_ptr<AdProvider> provider;
    std::map<int, Request> requests;
    std::deque<Showing> banners;
    // The front one is on the screen and the others wait. Unlike a banner, an entry here outlasts
    // its `Ad`; its events then find no request and go nowhere.
    std::deque<Showing> full_screens;

    // Null for an id that has been dropped. The pointer holds until that request is erased, as
    // adding to a map does not move its entries.
    Request* find(int id) {
        const auto found = requests.find(id);
        return found == requests.end() ? nullptr : &found->second;
    }

    template <class Handler, class... Argument>
    void deliver(int id, Handler AdEvents::*event, const Argument&... argument) {
        const Request* request = find(id);
        // A copy, because the handler may drop its own ad.
        if (const Handler handler = request ? request->events.*event : nullptr) guarded([&] { handler(argument...); });
    }

    // Without a provider, or when it has no ad, the failure is held back. Were `failure_delay` 1
    // and each update 0.4 long, the first update would set failing, the next two bring the age to
    // 0.8, and the fourth reach 1.2 and report it.
    void advance_request(int id, double seconds) {
        Request* request = find(id);
        if (!request) return;
        if (request->stage == Stage::requested) {
            const bool is_filled = provider && provider->fills(request->kind, request->placement);
            // Set before the event goes out, so that a `loaded` handler can call `show` at once.
            request->stage = is_filled ? Stage::loaded : Stage::failing;
            if (is_filled) deliver(id, &AdEvents::loaded);
        } else if (request->stage == Stage::failing && (request->age += seconds) >= failure_delay) {
            request->stage = Stage::spent;
            deliver(id, &AdEvents::failed, std::string("no ad is available"));
        }
    }

    /// Tells whether the ad is still on the screen.
    bool keep_showing(Showing& showing) {
        const int id = showing.id;
        if (!showing.view) {
            // No provider, a null view and an exception all leave the view empty. The ad then ends
            // without `opened`, though a full-screen one still gets `closed`.
            if (provider) guarded([&] { showing.view = provider->present(showing.kind, showing.placement); });
            if (!showing.view) return false;
            deliver(id, &AdEvents::opened);
            return true;
        }
        // Read before the click is delivered, so that `showing` is not touched after a handler has
        // run. A click that arrives together with the closing is still reported.
        const bool is_closed = showing.view->is_closed();
        if (showing.view->take_click()) deliver(id, &AdEvents::clicked);
        return !is_closed;
    }

    void update_full_screen() {
        if (full_screens.empty() || keep_showing(full_screens.front())) return;
        // The ad leaves the queue before its handler hears of it, so an ad shown from there lines
        // up behind those already waiting.
        const int id = full_screens.front().id;
        full_screens.pop_front();
        deliver(id, &AdEvents::closed);
    }

    void update_banners() {
        std::erase_if(banners, [this](const Showing& banner) { return !find(banner.id); });
        if (banners.empty()) return;
        // An index, because a handler may show another banner meanwhile and the last would then be
        // a different one.
        const std::size_t newest = banners.size() - 1;
        // Older banners lose their view but keep their place. With ads 3 and 5 queued, only 5 is
        // seen; when 5 is dropped, 3 is presented anew and gets `opened` again.
        for (std::size_t older = 0; older < newest; ++older) banners[older].view.reset();
        if (!keep_showing(banners[newest])) banners.erase(banners.begin() + static_cast<std::ptrdiff_t>(newest));
    }
};

Ad::Ad(AdKind kind, std::string placement, AdEvents events) : id_(++last_id) {
    Ads::get().state_->requests.emplace(id_, Ads::State::Request{kind, std::move(placement), std::move(events)});
}

// Id 0 stands for no ad, and the destructor skips it.
Ad::Ad(Ad&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Ad& Ad::operator=(Ad&& other) noexcept {
    Ad taken(std::move(other));
    // The old id goes to `taken`, whose destructor drops that request. Moving an ad onto itself
    // gives it its own id back.
    std::swap(id_, taken.id_);
    return *this;
}

Ad::~Ad() {
    if (id_ != 0 && Ads::exists()) Ads::get().state_->requests.erase(id_);
}

bool Ad::is_loaded() const {
    const auto* request = Ads::exists() ? Ads::get().state_->find(id_) : nullptr;
    return request && request->stage == Ads::State::Stage::loaded;
}

void Ad::show() {
    if (!is_loaded()) return;
    Ads::State& ads = *Ads::get().state_;
    Ads::State::Request& request = *ads.find(id_);
    // Makes a second call do nothing, since the ad no longer counts as loaded.
    request.stage = Ads::State::Stage::spent;
    Ads::State::Showing showing{id_, request.kind, request.placement};
    if (request.kind == AdKind::banner) {
        ads.banners.push_back(std::move(showing));
    } else {
        ads.full_screens.push_back(std::move(showing));
    }
}

Ads::Ads() : state_(std::make_unique<State>()) {}

Ads::~Ads() = default;

void Ads::set_provider(std::unique_ptr<AdProvider> provider) {
    // The views came from the old provider and go before it does, without a `closed` event.
    // Requests stay, and those already loaded are presented by the new provider.
    state_->banners.clear();
    state_->full_screens.clear();
    state_->provider = std::move(provider);
}

void Ads::initialize(std::string_view application_id) {
    if (state_->provider) state_->provider->initialize(application_id);
}

void Ads::update(double seconds) {
    // What a handler requests from here on waits for the next frame.
    const int newest = last_id;
    state_->update_full_screen();
    auto& requests = state_->requests;
    for (auto next = requests.begin(); next != requests.end() && next->first <= newest;) {
        const int id = next->first;
        state_->advance_request(id, seconds);
        // A handler may have erased any request, this one included, so no iterator is kept. If ad
        // 4's handler drops 4 and 5, the search for what follows 4 gives 6.
        next = requests.upper_bound(id);
    }
    state_->update_banners();
}

} // namespace engine
