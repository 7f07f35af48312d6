#pragma once

#include "core/game.h"
#include "engine/render/sprite.h"

namespace game {

/// One of the game's own ads on the screen. It runs on real time, and every part but the caption and picture is
/// optional.
class HouseAdCard final : public Component {
public:
    /// A slide that names a map or a vehicle advertises it, and shows only while the player does not own it. The
    /// slides that name neither show only when every other slide's map or vehicle is owned.
    struct Slide {
        std::string title;
        std::string caption;
        Sprite picture;
        /// Their indexes, or -1.
        int map = -1;
        int vehicle = -1;

        static void describe(Schema<Slide>& schema);

        bool advertises_something() const { return map >= 0 || vehicle >= 0; }
        bool is_owned() const;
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

    /// Counts round the slides that may show now.
    void show_slide(std::size_t number);
    void close() { destroy(object()); }

private:
    void start() override;
    void update() override;
    void show_countdown();
    void put(const Slide& slide);
    std::vector<const Slide*> slides_to_show() const;

    std::size_t slide_ = 0;
    double slide_age_ = 0;
    double age_ = 0;
};

} // namespace game
