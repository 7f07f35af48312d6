#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

/// One of the game's own ads on the screen. It runs on real time, and every part but the caption and picture is
/// optional.
class HouseAdCard final : public Component {
public:
    struct Slide {
        std::string title;
        std::string caption;
        Sprite picture;

        static void describe(Schema<Slide>& schema);
    };

    std::vector<Slide> slides;
    /// Above 0, the next slide comes after this long.
    float slide_seconds = 0;
    /// Above 0, the card closes itself after this long.
    float play_seconds = 0;
    /// The picture drives in from this far to the left of its place.
    float drive_in = 0;

    Ref<Text> title_txt;
    Ref<Text> caption_txt;
    Ref<Image> picture_img;
    /// These two count `play_seconds` down.
    Ref<Text> countdown_txt;
    Ref<Image> countdown_ring;

    static void describe(Schema<HouseAdCard>& schema);

    /// Counts round the slides.
    void show_slide(std::size_t number);
    void close() { destroy(object()); }

private:
    void start() override;
    void update() override;
    void show_countdown();
    void put(const Slide& slide);

    std::size_t slide_ = 0;
    double slide_age_ = 0;
    double age_ = 0;
};

} // namespace game
