#pragma once

#include "core/game.h"

#include <deque>

namespace game {

/// Shows the engine's notices to the player, one after another, whatever the time scale.
class notice_toast final : public Component {
public:
    Ref<Object> toast;
    Ref<Text> message_txt;
    float seconds_shown = 8;

    static void describe(Schema<notice_toast>& schema);

private:
    void update() override;

    std::deque<std::string> waiting_;
    float seconds_left_ = 0;
};

} // namespace game
