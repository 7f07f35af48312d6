/*
 * Hands out shared, immutable pictures, keeping those read from files for the rest of the run, so
 * that later finds of the same file share one picture and compare equal.
 */
#include "engine/render/sprite.h"

#include "engine/content/library.h"
#include "engine/render/picture.h"

namespace engine {

Sprite Sprite::find(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Picture>> pictures;

    Sprite sprite;
    const std::string file = Library::get().locate(Library::Kind::sprite, path);
    if (file.empty()) return sprite;
    // A null entry is added before the file is read. If reading throws, it stays null and the next
    // find reads again.
    std::shared_ptr<const Picture>& known = pictures[file];
    if (!known) {
        Picture picture = Picture::read_svg(file);
        picture.path = path;
        known = std::make_shared<const Picture>(std::move(picture));
    }
    sprite.picture_ = known;
    return sprite;
}

Sprite Sprite::from_pixels(Pixmap pixels) {
    Picture picture;
    picture.size = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    picture.pivot = picture.size / 2;
    picture.pixels = std::move(pixels);

    Sprite sprite;
    if (!picture.pixels.rgba.empty()) sprite.picture_ = std::make_shared<const Picture>(std::move(picture));
    return sprite;
}

const Picture& Sprite::picture() const {
    if (!picture_) throw Error("an empty sprite was used");
    return *picture_;
}

const std::string& Sprite::path() const {
    return picture().path;
}

Vec2 Sprite::size() const {
    return picture().size;
}

Rect Sprite::world_rect() const {
    const Vec2 pivot = picture().pivot;
    // Size (300, 100) and pivot (100, 50) give x from -1 to 2 and y from -0.5 to 0.5.
    return {-pivot / units_per_metre, (size() - pivot) / units_per_metre};
}

} // namespace engine
