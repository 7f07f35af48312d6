#pragma once

#include "core/game.h"

namespace game {

/// Tells how many coins are missing for a map, and hands back to the map list once they suffice.
class ask_popup final : public Component {
public:
    Ref<Text> levelNameText;
    Ref<Text> myCointText;
    Ref<Text> needCointText;

    static void describe(Schema<ask_popup>& schema);

    void SetMess(std::string_view lName, int levCoint, int map_index);
    void UpdateInfo();
    /// Plays a rewarded video, which pays when it closes.
    void OnVideoBut();

private:
    std::string levelName;
    int levelCoint = 0;
    int index = 0;
};

} // namespace game
