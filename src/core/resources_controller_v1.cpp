/*
 * Resolves resource paths, mostly through caches. Sprites, sounds and shared template instances go
 * through `use`, which loads on first need and counts the request, while `load_prefab` and new
 * clones bypass the caches. The cached loads and the unloads work on `Instance`, so the component
 * has to be awake before them.
 */
#include "core/resources_controller_v1.h"

namespace game {
namespace {

Object& new_instance(std::string_view path, Ref<Object> parent) {
    const Template source = Template::find(path);
    if (!source) throw Error(fmt::format("there is no template \"{}\"", path));
    return instantiate(source, parent);
}

} // namespace

REGISTER_COMPONENT(resources_controller_v1);

template <class Resource, class Load>
auto resources_controller_v1::use(Cache<Resource>& cache, std::string_view path, Load load) -> resource_item<Resource> {
    auto entry = cache.find(path);
    // An entry can outlast its resource, as when a shared instance is destroyed. It is then
    // replaced, and its count starts again from 0.
    if (entry == cache.end() || !entry->second.resource) {
        const Resource loaded = load();
        // A failed load leaves no new entry, so the next request for the path tries again.
        if (!loaded) return {};
        entry = cache.insert_or_assign(std::string(path), resource_item<Resource>{loaded}).first;
    }
    ++entry->second.count_use;
    return entry->second;
}

Ref<Object> resources_controller_v1::load_prefab_CLONE(std::string_view path, Ref<Object> parent, bool is_clone_new) {
    Ref<Object> instance;
    if (is_clone_new) {
        instance = new_instance(path, parent);
    } else {
        const auto item = use(Instance->list_prefabs, path, [&] { return Ref<Object>(new_instance(path, parent)); });
        instance = item.resource;
        // The third use of "popup/receive_GUI" is named "[3]receive_GUI". For a path without a
        // slash, npos + 1 wraps to 0 and the whole path is kept.
        instance->name = fmt::format("[{}]{}", item.count_use, path.substr(path.rfind('/') + 1));
    }
    instance->set_active(true);
    return instance;
}

Template resources_controller_v1::load_prefab(std::string_view path) {
    return Template::find(path);
}

Sprite resources_controller_v1::load_sprite(std::string_view path) {
    return use(Instance->list_sprites, path, [&] { return Sprite::find(path); }).resource;
}

AudioClip resources_controller_v1::load_sound(std::string_view path) {
    return use(Instance->list_sound, path, [&] { return AudioClip::find(path); }).resource;
}

void resources_controller_v1::unload_sprite(std::string_view path) {
    Instance->list_sprites.erase(std::string(path));
}

void resources_controller_v1::unload_sound(std::string_view path) {
    Instance->list_sound.erase(std::string(path));
}

} // namespace game
