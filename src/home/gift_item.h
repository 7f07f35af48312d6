#pragma once

#include "core/game.h"
#include "home/gift_day_data.h"

namespace game {

using gift_item_event = std::function<void()>;

/// One day cell of the daily gift. Its object's children are the day label, the not-received group (waiting, then
/// available) and the received group.
class gift_item final : public Component {
public:
    gift_item_event _gie;

    static void describe(Schema<gift_item>& schema);

    Object& NO_RECEIVE_GROUP() const { return object().child(1); }
    Object& WAITING_GROUP() const { return NO_RECEIVE_GROUP().child(0); }
    Object& AVAILABLE_GROUP() const { return NO_RECEIVE_GROUP().child(1); }
    Object& RECEIVED_GROUP() const { return object().child(2); }

    void set_data(bool is_received, bool is_available, bool is_tomorrow_wait, const std::string& day_str,
                  const std::string& amount_str, gift_item_event gie, const std::optional<gift_day_data>& gdd_for_4);
    /// Claims this cell's gift.
    void CheckInBut();
};

/// Keeps its object's label at the time left until the next gift: the midnight after the latest claim.
class tomorrow_wait final : public Component {
private:
    void on_enable() override { update(); }
    void update() override;
};

} // namespace game
