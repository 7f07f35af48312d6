/*
 * Carries stored settings over to the component beside it: a volume on every update, so that a
 * change is soon heard, and the selected vehicle's picture whenever the object is enabled.
 */
#include "home/legacy/stored_views.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "home/legacy/legacy_store.h"

namespace game {

REGISTER_COMPONENT(StoredVolume);
REGISTER_COMPONENT(SelectedCarImage);

void StoredVolume::describe(Schema<StoredVolume>& schema) {
    schema.field("kind", &StoredVolume::kind, {"effects", "music"});
    schema.field("full", &StoredVolume::full);
}

void StoredVolume::update() {
    const char* key = kind == Kind::music ? stored_keys::music_volume : stored_keys::engine_volume;
    // With `full` at 0.5, a stored 0.8 gives a volume of 0.4.
    get<AudioSource>()->volume = full * std::clamp(settings::get_float(key), 0.0f, 1.0f);
}

void SelectedCarImage::describe(Schema<SelectedCarImage>& schema) {
    schema.field("pictures", &SelectedCarImage::pictures);
}

void SelectedCarImage::on_enable() {
    const int vehicle = legacy_store::vehicles.selected();
    // A selection without a picture keeps the sprite already there.
    if (vehicle >= 0 && vehicle < std::ssize(pictures)) get<Image>()->sprite = pictures[vehicle];
}

} // namespace game
