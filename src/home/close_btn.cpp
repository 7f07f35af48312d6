/*
 * Sets the click handler once, at start, on the button beside it.
 */
#include "home/close_btn.h"

#include "engine/ui/button.h"

namespace game {

REGISTER_COMPONENT(close_btn);

void close_btn::start() {
    get<Button>()->on_click.set(*this, [this] {
        log::debug("close_btn=====");
        destroy(object().parent());
    });
}

} // namespace game
