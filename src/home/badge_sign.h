#pragma once

#include "core/game.h"

namespace game {

/// Puts a dot on its object while its kind wants attention. It looks only when it is refreshed.
class badge_sign final : public Component {
public:
    enum class TYPE {
        ALL,
        GIFT,
        SETTINGS,
        RATE,
        STARTER,
        VIP,
        VIDEO,
        MAP,
        MAP_ITEM,
        GARAGE,
        GARAGE_UNLOCK,
        GARAGE_UPGRADE,
        NO2,
        EXP
    };

    TYPE type = TYPE::ALL;
    /// The dot, or none.
    Ref<Object> sign_UI;

    static void describe(Schema<badge_sign>& schema);
    /// Gives `go` a badge of that kind unless it has a badge, or takes its badge away.
    static void set_on(Object& go, TYPE kind, bool status);

    void refresh();
    bool is_show() const;

private:
    void start() override;
    void on_destroy() override;
};

/// The badges that have started, kept on the overlay root.
class badge_sign_manager final : public Component {
public:
    std::vector<Ref<Object>> list_working;

    /// None until the first badge has registered.
    static Ref<badge_sign_manager> Instance();

    static void add(Ref<Object> go);
    static void remove(Ref<Object> go);
    /// `ALL` refreshes the badges of every kind.
    static void refresh_sign(badge_sign::TYPE ts);
};

/// Pulses the dot that it sits on.
class badge_sign_UI final : public Component {
public:
    static constexpr float time_beat = 0.5f;
    static constexpr float time_rest = 0.01f;

    void add_effect_zoom();

private:
    void update() override;

    float time = 0;
};

} // namespace game
