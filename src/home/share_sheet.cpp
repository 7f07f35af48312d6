/*
 * Opens a popup that shows a saved picture, its path and the message to pass on. Opening first
 * closes a sheet that is still there, then fills a new instance of the template from the request.
 * The trimmed message is kept in the component, so copying yields the text on display.
 */
#include "home/share_sheet.h"

#include "engine/render/pixmap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr std::size_t path_line_length = 38;

/// A path has no blanks to wrap at, so it is broken after its slashes.
std::string in_lines(std::string_view path) {
    // Breaks at the last slash up to index 38, so such a line has at most 39 characters. With
    // slashes at 0, 10, 30 and 50 in a 60-character path, the first line ends at 30 and the other
    // 29 characters follow whole.
    std::string lines;
    while (path.size() > path_line_length) {
        std::size_t slash = path.rfind('/', path_line_length);
        // A leading slash alone would make a line of one character, so a longer line up to the
        // next slash is taken instead.
        if (slash == std::string_view::npos || slash == 0) slash = path.find('/', path_line_length);
        if (slash == std::string_view::npos) break;
        lines.append(path.substr(0, slash + 1)) += '\n';
        path.remove_prefix(slash + 1);
    }
    return lines.append(path);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

} // namespace

REGISTER_COMPONENT(ShareSheet);

void ShareSheet::describe(Schema<ShareSheet>& schema) {
    schema.field("title_txt", &ShareSheet::title_txt);
    schema.field("picture_img", &ShareSheet::picture_img);
    schema.field("path_txt", &ShareSheet::path_txt);
    schema.field("message_txt", &ShareSheet::message_txt);
    schema.field("copied_mark", &ShareSheet::copied_mark);
    schema.operation("copy_message", &ShareSheet::copy_message);
    schema.operation("close", &ShareSheet::close);
}

void ShareSheet::open(const ShareRequest& request) {
    if (const Ref<ShareSheet> earlier = find_of_type<ShareSheet>()) earlier->close();
    instantiate(Template::find("popup/share_sheet")).get<ShareSheet>()->show(request);
}

void ShareSheet::show(const ShareRequest& request) {
    message_ = trimmed(request.text);
    // An empty title leaves the one from the template, as an unreadable picture leaves its sprite.
    if (!request.title.empty()) title_txt->text = request.title;
    message_txt->text = message_;
    path_txt->text = in_lines(request.file);
    if (std::optional<Pixmap> picture = Pixmap::load_png(request.file))
        picture_img->sprite = Sprite::from_pixels(std::move(*picture));
}

void ShareSheet::copy_message() {
    App::get().copy_to_clipboard(message_);
    copied_mark->set_active(true);
}

} // namespace game
