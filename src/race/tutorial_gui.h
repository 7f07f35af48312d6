#pragma once

#include "core/popup_core.h"

namespace game {

/// Teaches the pedals in three steps, and starts the first race. It can be closed only once it has been completed.
class tutorial_GUI final : public popup_core {
public:
    Ref<Object> group_gas_brake;
    Ref<Object> group_gas_air;
    Ref<Object> group_brake_air;
    Ref<Object> car_for_gas_air;
    Ref<Object> car_for_brake_air;
    Ref<Object> close_btn;

    static void describe(Schema<tutorial_GUI>& schema);
    /// The tutorial has been completed.
    static bool is_show();
    static void set_is_show(bool is_completed);
    static Ref<tutorial_GUI> load();

    void show_step_1();
    void show_step_2();
    void show_step_3();
    void hide_all_step();
    /// Past the first step, each pedal shows what it does in the air.
    void gas();
    void brake();
    void refresh();
    /// Races the first vehicle on the first map.
    void close_and_start_game();

private:
    void start() override;

    void show_group(Object& group, const char* step);

    bool is_active_control = false;
    bool is_step_1 = false;
};

} // namespace game
