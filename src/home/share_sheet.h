#pragma once

#include "core/game.h"
#include "engine/platform/app.h"

namespace game {

/// What a desktop has in place of a share sheet: shows the picture and where it is, and copies the message.
class ShareSheet final : public Component {
public:
    Ref<Text> title_txt;
    Ref<Image> picture_img;
    Ref<Text> path_txt;
    Ref<Text> message_txt;
    /// Shown once the message has been copied.
    Ref<Object> copied_mark;

    static void describe(Schema<ShareSheet>& schema);
    /// In place of a sheet that is still open.
    static void open(const ShareRequest& request);

    void copy_message();
    void close() { destroy(object()); }

private:
    void show(const ShareRequest& request);

    std::string message_;
};

} // namespace game
