#pragma once

#include "core/game.h"

namespace game {

/// Turns and stretches a picture that hangs one unit down from its object, so that it ends at a wheel's hub.
class Strut final : public Component {
public:
    Ref<Object> wheel;

    static void describe(Schema<Strut>& schema);

private:
    void late_update() override;
};

} // namespace game
