#pragma once

#include "engine/content/schema.h"

namespace engine {

/// A finger or the mouse, in screen pixels.
struct Pointer {
    Vec2 position;
    Vec2 down_position;
};

/// Takes the touches that land in its object's rectangle, so that nothing drawn beneath gets them.
class Control : public Component {
public:
    /// A touch that starts to move on this or on a descendant's control becomes this one's drag, not a click.
    virtual bool takes_drags() const { return false; }
    /// A touch went down and up on it without becoming a drag, or a key that presses it went down.
    virtual void click() {}
};

/// A control that does nothing else.
class Blocker final : public Control {};

} // namespace engine
