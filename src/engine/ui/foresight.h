#pragma once

#include "engine/content/schema.h"
#include "engine/content/template.h"

#include "engine/base/service.h"
#include "engine/render/sprite.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Image;
struct Picture;
class Text;

/// Templates of UI that may be shown before long, such as dialogs, whose pictures are made ahead: a moment after it is
/// enabled, or after its scene has begun; in the world, once it is within a screen of the view; and with
/// `waits_for_call`, only once its operation `soon` has been called, as from a signal.
class ShownLater final : public Component {
public:
    std::vector<Template> templates;
    bool waits_for_call = false;

    static void describe(Schema<ShownLater>& schema);
    void soon() { is_called_ = true; }
    /// Whether its templates are to be made ahead now.
    bool is_due() const;

private:
    void on_enable() override;
    void on_disable() override;

    double enabled_at_ = 0;
    bool is_called_ = false;
};

/// Has the pictures that the UI may show before long made on spare threads, a while after a scene has begun, so that
/// nothing new appears with a hitch. It learns them from what the scene holds: the pictures that a UI component
/// declares it may show in an image in place of that image's own (`FieldDeclaration::shown_on`), at that image's
/// size; the templates of its `ShownLater` components; and the inactive parts of the UI. A template or an inactive
/// part is painted as a copy that never wakes, in the look that its components give as they wake. It takes them in
/// the order of `Rank`, a few a frame so that no frame takes long, while the renderer has room for them. Code asks it
/// only for what it cannot learn: a text that is to be set on a label later.
class Foresight final : public Service<Foresight> {
public:
    Foresight() = default;

    void begin_scene();
    /// Has the glyphs of `text` made from the next frame on, in the look that `label` has, or takes as it wakes, as
    /// though it showed that text: for a word that code will set on a label that is hidden, or shows another word, so
    /// that setting it makes no glyphs in the frame that shows it. Forgotten when the scene changes.
    void foresee_text(Text& label, std::string text);
    /// Once a frame, after drawing.
    void step(double real_seconds);

private:
    struct Job {
        /// An inactive part of the UI, or a template to be shown under `parent`, or a picture in `image`, or a text in
        /// the look of `label`.
        Ref<Object> hidden{};
        Template shown_later{};
        Ref<Object> parent{};
        Ref<Image> image{};
        Sprite sprite{};
        Ref<Text> label{};
        std::string text{};
    };

    /// The one order in which what is foreseen is made, while more of it waits: the texts asked for, the other pictures
    /// of images on the screen, the templates that are due, the inactive parts of the UI, and the other pictures of
    /// images in those.
    enum Rank { asked_rank, instead_rank, later_rank, hidden_rank, hidden_instead_rank, ranks };

    void make_some();
    void gather_shown_later();
    void gather();
    void gather_hidden(Object& object);
    void gather_components(Object& object);
    void run(const Job& job);

    double age_ = 0;
    int frames_to_gather_ = 0;
    std::array<std::deque<Job>, ranks> jobs_;
    /// Asked for in this frame, which may be the one that shows the label with its present text.
    std::vector<Job> asked_;
    // What has been asked for in this scene, so that each is foreseen once. By address, and held to tell whether the
    // one at that address is still the same.
    std::map<const Object*, Ref<Object>> hidden_;
    std::map<std::pair<const Image*, const Picture*>, Ref<Image>> shown_;
    std::set<std::string> templates_;
};

} // namespace engine
