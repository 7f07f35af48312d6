/*
 * Decides what a player could see and touch at this moment. `look_for` takes a fresh list of the
 * UI, finds the items that match a target and says what, if anything, is in the way;
 * `visible_texts` uses the same test of a label's visibility. The list's order matters throughout:
 * a later item lies above an earlier one.
 */
#include "playtest/sight.h"

#include "core/game.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace game {
namespace {

constexpr float faintest_visible = 0.05f;

const Text* visible_label(const UiItem& item) {
    const Text* label = item.object->get<Text>().get();
    const bool is_visible = label && label->is_running() && !label->text.empty() && label->color.a > faintest_visible &&
                            item.clip.contains(item.center());
    return is_visible ? label : nullptr;
}

// The full name is tried first, then the bare one: "[2]pause_GUI(Clone)" also answers to
// "pause_GUI". When a bracket or "(Clone)" is missing, `npos` makes that step cut nothing off.
bool is_named(const Object& object, std::string_view wanted) {
    std::string_view name = object.name;
    if (name == wanted) return true;
    if (name.starts_with('[')) name.remove_prefix(name.find(']') + 1);
    return name.substr(0, name.find("(Clone)")) == wanted;
}

// Compares from the end: for "panel/play_btn" the object must be play_btn and its direct parent
// panel. What lies above the panel does not matter.
bool has_path(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return is_named(object, path);
    return is_named(object, path.substr(slash + 1)) && object.parent() &&
           has_path(*object.parent(), path.substr(0, slash));
}

bool matches(const UiItem& item, const Target& target) {
    if (!target.is_text) return has_path(*item.object, target.name);
    const Text* label = visible_label(item);
    return label && reads(label->text, target.name);
}

bool is_within(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.parent() && is_within(*object.parent(), ancestor));
}

// Compares addresses, so `item` must be an element of `items` itself. Something touched lower in
// the list does not cover the item, and neither does its own descendant, such as an image inside a
// button.
std::string problem_with(const UiItem& item, const std::vector<UiItem>& items) {
    if (!item.clip.contains(item.center())) return "is out of sight";
    const UiItem* touched = touched_item(items, item.center());
    if (touched && touched > &item && !is_within(*touched->object, *item.object))
        return "is covered by " + touched->object->path();
    return {};
}

} // namespace

Sighting look_for(const Target& target) {
    const std::vector<UiItem> items = list_ui();
    Sighting sighting{{}, "is missing or hidden"};
    // Goes from the topmost item down and stops at the first match with no problem. If all matches
    // have one, the lowest match's problem is reported; with no match, the initial message stays.
    for (auto item = items.rbegin(); item != items.rend() && !sighting.problem.empty(); ++item)
        if (matches(*item, target)) sighting = {item->center(), problem_with(*item, items)};
    return sighting;
}

std::vector<std::string> visible_texts() {
    std::vector<std::string> texts;
    for (const UiItem& item : list_ui())
        if (const Text* label = visible_label(item)) texts.push_back(label->text);
    return texts;
}

// Line breaks around both make whole lines match: a label of "PLAY" above "NOW" reads "NOW" but
// not "NO".
bool reads(std::string_view label, std::string_view text) {
    return fmt::format("\n{}\n", label).find(fmt::format("\n{}\n", text)) != std::string::npos;
}

} // namespace game
