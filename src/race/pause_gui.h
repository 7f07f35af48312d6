#pragma once

#include "core/popup_core.h"

namespace game {

/// Stops the game clock until the player resumes, retries or leaves.
class pause_GUI final : public popup_core {
public:
    static inline Ref<pause_GUI> Instance;

    static void describe(Schema<pause_GUI>& schema);
    static Ref<pause_GUI> load();
    static void Pausing();

    void Resume(bool is_out_side);
    void Retry();
    void Exit();
    static void stop_engine_sound();

private:
    void awake() override;
};

} // namespace game
