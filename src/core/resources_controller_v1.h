#pragma once

#include "core/game.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"

#include <map>

namespace game {

/// Loads templates, sprites and sounds by their paths, and keeps one live instance of a template for reuse.
class resources_controller_v1 final : public Component {
public:
    static inline Ref<resources_controller_v1> Instance;

    /// An active instance of the template. Unless `is_clone_new` it is the same one for as long as that lives, under
    /// its first parent, and named "[uses]template". Raises an `Error` when there is no such template.
    static Ref<Object> load_prefab_CLONE(std::string_view path, Ref<Object> parent, bool is_clone_new);
    /// These give none for a path that does not exist.
    static Template load_prefab(std::string_view path);
    static Sprite load_sprite(std::string_view path);
    static AudioClip load_sound(std::string_view path);
    static void unload_sprite(std::string_view path);
    static void unload_sound(std::string_view path);

private:
    template <class Resource>
    struct resource_item {
        Resource resource;
        int count_use = 0;
    };
    template <class Resource>
    using Cache = std::map<std::string, resource_item<Resource>, std::less<>>;

    void awake() override { Instance = this; }

    /// Counts a use of the entry for `path`, which `load` fills when it is missing or its resource is gone.
    template <class Resource, class Load>
    static resource_item<Resource> use(Cache<Resource>& cache, std::string_view path, Load load);

    Cache<Ref<Object>> list_prefabs;
    Cache<Sprite> list_sprites;
    Cache<AudioClip> list_sound;
};

} // namespace game
