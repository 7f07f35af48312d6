#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "home/legacy/legacy_store.h"

namespace game {

class SlideAnimator;

/// The older carousel of maps or of vehicles: one item at a time, with its neighbours at the sides.
class ItemSelect final : public Component {
public:
    enum class ItemType { Level, Car };

    ItemType itemType = ItemType::Level;
    /// An item needs both a picture and a price.
    std::vector<Sprite> itemIcons;
    std::vector<int> itemsPrice;
    Ref<Image> currentItemImage, prevItemImage, nextItemImage;
    Ref<SlideAnimator> currentAnimator;
    Ref<AudioSource> audioSource;
    AudioClip okClip, errorClip;
    /// The price of the current item.
    Ref<Text> CurentValue;
    Ref<Text> coinsTXT;
    /// Shown when coins are short.
    Ref<Object> shopOffer;
    Ref<Object> lockIcon;
    /// Takes this screen's place after a selection.
    Ref<Object> nextMen;
    /// The position of the current item.
    int id = 0;

    static void describe(Schema<ItemSelect>& schema);

    void NextCar() { step(1); }
    void PrevCar() { step(-1); }
    void SelectCurrent();
    void Buy();
    /// Plays "Next" and "Prev" in turn, whichever way the carousel moved.
    void PlayAnim();

private:
    void start() override;
    void on_enable() override;

    const legacy_store::Items& items() const;
    int count() const;
    bool has_item(int index) const { return index >= 0 && index < count(); }
    void step(int direction);
    void show_current();
    void show_item(Image& slot, int index) const;
    void play(const AudioClip& clip) const;

    bool canAnim = false;
    bool animaState = false;
};

} // namespace game
