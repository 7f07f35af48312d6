#pragma once

#include "core/game.h"

namespace game {

/// Writes the version and this run's count of interstitials into its object's label, once.
class version_obj final : public Component {
    void start() override;
};

/// The same whenever it is shown, with 99 for the count once ads are removed.
class version_txt_obj final : public Component {
public:
    void set_version();

private:
    void on_enable() override { set_version(); }
    void start() override { set_version(); }
};

} // namespace game
