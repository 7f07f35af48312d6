/*
 * Holds one pending scene change until apply_request is called, so that asking for a scene does
 * not itself touch the world. The free functions forward to the shared Scenes service. There,
 * request checks and stores the name, and apply_request fetches the tree, empties the world and
 * builds the new roots. A later request replaces one that has not yet been applied.
 */
#include "engine/content/scenes.h"

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

namespace engine {

bool scene_exists(std::string_view name) {
    return !Library::get().locate(Library::Kind::scene, name).empty();
}

void load_scene(std::string_view name) {
    Scenes::get().request(name, 0);
}

void load_scene_async(std::string_view name) {
    Scenes::get().request(name, 1);
}

const std::string& active_scene() {
    return Scenes::get().active();
}

void Scenes::request(std::string_view name, int frames_to_wait) {
    if (!scene_exists(name)) throw Error(fmt::format("there is no scene \"{}\"", name));
    requested_ = name;
    frames_to_wait_ = frames_to_wait;
}

bool Scenes::apply_request() {
    if (requested_.empty()) return false;
    // The file is read on one frame and, if there is time, its objects are built on the next.
    const Data* tree = Library::get().tree(Library::Kind::scene, requested_);
    // With a wait of 1, the first call gets the tree and stops here; the second finds 0 and
    // builds.
    if (frames_to_wait_-- > 0) return false;
    if (!tree) throw Error(fmt::format("there is no scene \"{}\"", requested_));

    std::vector<const Data*> trees;
    for (const Data& entry : tree->map()) {
        if (entry.key == "name") continue;
        if (entry.key != "children") entry.fail("a scene has only children");
        for (const Data& child : entry.list()) trees.push_back(&child);
    }

    World& world = World::get();
    // The keys were checked above, so a wrong one raises its error while the present scene still
    // stands.
    world.clear_scene();
    // Emptied before building, so a request made while the new roots are finished is kept for the
    // next call.
    active_ = std::exchange(requested_, {});
    for (Object* root : build_objects(trees, {})) world.finish(*root);
    return true;
}

} // namespace engine
