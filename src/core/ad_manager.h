#pragma once

#include "core/game.h"

namespace game {

/// Stands between the race and the ad placements, and outlives both: it ends a crashed race after its interstitial,
/// and pays for rewarded videos.
class AdManager final : public Component {
public:
    static constexpr int video_coins = 500;

    static inline Ref<AdManager> user;

    static void describe(Schema<AdManager>& schema);

    /// Shows an interstitial, and a second later ends the race that crashed, if it is still running.
    void OnGameOverToPlayAd();
    void OnEndGameOverToPlayAd();
    void AddCoin(int coin);
    void OnEndVideoForLevel() { AddCoin(video_coins); }

private:
    void start() override;
};

} // namespace game
