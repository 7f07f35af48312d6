#pragma once

#include "engine/platform/ads.h"

#include <map>

namespace game {

/// Fills every placement with one of the game's own cards, from the templates in "ads/".
class HouseAds final : public engine::AdProvider {
public:
    bool fills(engine::AdKind /*kind*/, std::string_view /*placement*/) override { return true; }
    std::unique_ptr<View> present(engine::AdKind kind, std::string_view placement) override;

private:
    /// Each card of a kind opens on the slide after the last one's, without drawing on the game's random numbers.
    std::map<engine::AdKind, std::size_t> cards_shown_;
};

} // namespace game
