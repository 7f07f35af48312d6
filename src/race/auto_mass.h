#pragma once

#include "core/game.h"

namespace game {

/// Multiplies the mass of its object's rigid body by `rate`, once. A copy of the object keeps the mass that it has.
class multi_auto_mass : public Component {
public:
    float rate = 2;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("rate", &multi_auto_mass::rate);
        schema.field("is_applied", &multi_auto_mass::is_applied);
    }

private:
    void start() final;

    bool is_applied = false;
};

/// The one that every chassis gets.
class double_auto_mass final : public multi_auto_mass {};

} // namespace game
