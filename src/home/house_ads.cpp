/*
 * Presents the game's own ads by building a card from the template for the kind of ad. The view
 * handed back watches the card through a `Ref`, so the ad counts as closed once the card is gone.
 */
#include "home/house_ads.h"

#include "home/house_ad_card.h"

namespace game {
namespace {

const char* template_of(AdKind kind) {
    switch (kind) {
    case AdKind::banner: return "ads/banner_ad";
    case AdKind::interstitial: return "ads/interstitial_ad";
    case AdKind::rewarded: break;
    }
    return "ads/rewarded_ad";
}

class CardView final : public AdProvider::View {
public:
    explicit CardView(Ref<HouseAdCard> card) : card_(card) {}
    ~CardView() override {
        if (card_) destroy(card_->object());
    }

    bool is_closed() const override { return !card_; }
    /// The cards lead nowhere.
    bool take_click() override { return false; }

private:
    Ref<HouseAdCard> card_;
};

} // namespace

std::unique_ptr<AdProvider::View> HouseAds::present(AdKind kind, std::string_view /*placement*/) {
    Object& root = instantiate(Template::find(template_of(kind)));
    make_persistent(root);
    const Ref<HouseAdCard> card = root.get<HouseAdCard>();
    // The count goes up after it is read, so the first card of a kind asks for slide 0 and the
    // next for slide 1.
    card->show_slide(cards_shown_[kind]++);
    return std::make_unique<CardView>(card);
}

} // namespace game
