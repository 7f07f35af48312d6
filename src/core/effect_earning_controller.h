#pragma once

#include "core/effect_earning.h"

namespace game {

class effect_coins_text;

/// The pool of flying sprites and their texts. It lives on the scene's canvas, and grows to the most ever in flight.
class effect_earning_controller final : public Component {
public:
    static inline Ref<effect_earning_controller> Instance;

    Ref<Object> effect_earning_container;

    static void describe(Schema<effect_earning_controller>& schema);
    /// Makes sure that the scene's canvas has a pool, drawn on top.
    static void init_or_refresh();

    /// What these hand out counts as taken once it is active.
    std::vector<Ref<effect_earning>> take_sprites(effect_earning::TYPE type, int count);
    Ref<effect_coins_text> take_text();

private:
    void awake() override { Instance = this; }
    void start() override { container(); }

    /// Made on first need.
    Object& container();
};

} // namespace game
