/*
 * Plays a card of in-game adverts, turning its slides on a timer and closing itself when its
 * playing time is up. update keeps two clocks in real time, one for the whole card and one for the
 * slide on show. show_slide builds the list again at each turn, so goods bought in the meantime
 * drop out, and slide_ is an index into that filtered list, not into slides.
 */
#include "home/house_ad_card.h"

#include "core/stored_keys.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr TweenOptions drive_in_motion{.seconds = 0.9f, .ease = Ease::out_cubic, .ignore_time_scale = true};

} // namespace

REGISTER_COMPONENT(HouseAdCard);

void HouseAdCard::Slide::describe(Schema<Slide>& schema) {
    schema.field("title", &Slide::title);
    schema.field("caption", &Slide::caption);
    schema.field("picture", &Slide::picture);
    schema.field("map", &Slide::map);
    schema.field("vehicle", &Slide::vehicle);
}

// Owning either the map or the vehicle is enough. A negative index counts as not owned, so a slide
// can name just one of them.
bool HouseAdCard::Slide::is_owned() const {
    const auto is_stored = [](const char* prefix, int index) {
        return index >= 0 && settings::get_int(stored_keys::indexed(prefix, index)) != 0;
    };
    return is_stored(stored_keys::level_prefix, map) || is_stored(stored_keys::car_prefix, vehicle);
}

void HouseAdCard::describe(Schema<HouseAdCard>& schema) {
    schema.field("slides", &HouseAdCard::slides).shown_on(&HouseAdCard::picture_img);
    schema.field("slide_seconds", &HouseAdCard::slide_seconds);
    schema.field("play_seconds", &HouseAdCard::play_seconds);
    schema.field("drive_in", &HouseAdCard::drive_in);
    schema.field("title_txt", &HouseAdCard::title_txt);
    schema.field("caption_txt", &HouseAdCard::caption_txt);
    schema.field("picture_img", &HouseAdCard::picture_img);
    schema.field("countdown_txt", &HouseAdCard::countdown_txt);
    schema.field("countdown_ring", &HouseAdCard::countdown_ring);
    schema.operation("close", &HouseAdCard::close);
}

void HouseAdCard::show_slide(std::size_t number) {
    const std::vector<const Slide*> shown = slides_to_show();
    if (shown.empty()) return;
    // Numbers past the end wrap round: with 3 slides, number 3 shows the first one again.
    slide_ = number % shown.size();
    slide_age_ = 0;
    put(*shown[slide_]);
}

// Slides that advertise nothing are held back until no other slide is left unowned. The pointers
// lead into slides and hold only while that vector is unchanged.
std::vector<const HouseAdCard::Slide*> HouseAdCard::slides_to_show() const {
    std::vector<const Slide*> on_sale;
    std::vector<const Slide*> spare;
    for (const Slide& slide : slides) {
        if (!slide.advertises_something())
            spare.push_back(&slide);
        else if (!slide.is_owned())
            on_sale.push_back(&slide);
    }
    return on_sale.empty() ? spare : on_sale;
}

void HouseAdCard::put(const Slide& slide) {
    caption_txt->text = slide.caption;
    picture_img->sprite = slide.picture;
    if (title_txt) title_txt->text = slide.title;
}

void HouseAdCard::start() {
    if (drive_in <= 0) return;
    Object& picture = picture_img->object();
    const Vec3 place = picture.local_position();
    // The picture starts drive_in units back along x and glides to its place in the layout: with a
    // place at 0 and a drive_in of 300 it starts from -300.
    picture.set_local_position(place - Vec3(drive_in, 0));
    tween_local_position(picture, place, drive_in_motion);
}

void HouseAdCard::update() {
    age_ += real_delta_time();
    slide_age_ += real_delta_time();
    if (slide_seconds > 0 && slide_age_ >= slide_seconds) show_slide(slide_ + 1);
    // With no playing time set, the card does not close by itself and shows no countdown.
    if (play_seconds <= 0) return;
    if (age_ >= play_seconds) return close();
    show_countdown();
}

void HouseAdCard::show_countdown() {
    const double left = play_seconds - age_;
    // Rounded up, so 4.2 seconds left read as 5. update closes the card before the time left
    // reaches 0, so the last number shown is 1.
    if (countdown_txt) countdown_txt->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (countdown_ring) countdown_ring->fill_amount = static_cast<float>(left / play_seconds);
}

} // namespace game
