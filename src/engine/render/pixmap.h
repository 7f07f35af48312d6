#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: red, green, blue and alpha bytes, top row first.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Pixmap() = default;
    /// Clear all over.
    Pixmap(int columns, int rows);

    std::uint8_t* at(int x, int y) { return &rgba[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[offset(x, y)]; }
    /// The block whose top left pixel is (x, y). What lies outside this picture is clear.
    Pixmap cropped(int x, int y, int columns, int rows) const;
    /// This picture, its last column and row repeated to fill `columns` and `rows`, which are no fewer than its own.
    Pixmap extended(int columns, int rows) const;

    /// Nothing when the file is missing or is not a picture.
    static std::optional<Pixmap> load_png(const std::string& file);
    /// The picture in a PNG file's bytes, or nothing when it cannot be encoded.
    std::optional<std::string> png() const;
    /// Replaces the file as `replace_file` does: a link of that name is replaced, never written through.
    [[nodiscard]] bool save_png(const std::string& file) const;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

} // namespace engine
