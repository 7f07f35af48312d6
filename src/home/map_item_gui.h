#pragma once

#include "core/game.h"

namespace game {

class stars_3;

/// The widgets of a map's card.
class map_item_GUI final : public Component {
public:
    /// Shown only on a copy of the card outside the home canvas.
    Ref<Object> playBut;
    Ref<Text> title_txt, best_score_txt, cost_txt, new_txt;
    Ref<Object> dark_img;
    Ref<Object> lock_icon;
    Ref<stars_3> stars;
    Ref<Image> thumbnail_img;

    static void describe(Schema<map_item_GUI>& schema);

    Ref<Button> btn() const;
    /// Closes the popup that shows the copy.
    void OnClickBut();

private:
    void start() override;
};

/// Enlarges whichever of its items is nearest the middle of the screen.
class MapItemChange final : public Component {
public:
    std::vector<Ref<Object>> itemList;

    static void describe(Schema<MapItemChange>& schema);

private:
    void update() override;
};

} // namespace game
