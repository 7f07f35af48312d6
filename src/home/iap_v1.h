#pragma once

#include "core/game.h"
#include "core/product_v1.h"

namespace game {

/// Where a store would connect. None does, so a purchase gets as far as the waiting page and never completes.
class IAP_v1 final : public Component {
public:
    static inline Ref<IAP_v1> Instance;

    void BuyProductID(const product_v1& product);
    void RestorePurchases();

    void InitializePurchasing() { log::debug("Initialized"); }
    bool IsInitialized() const { return true; }
    void BuyProductID_work(const product_v1& /*product*/) {}
    void vorn_init() {}

private:
    void awake() override { Instance = this; }
};

} // namespace game
