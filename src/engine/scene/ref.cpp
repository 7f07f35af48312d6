/*
 * Keeps a shared table in which each live entity holds one slot, and raises the slot's generation
 * when the entity goes, so that every handle made for it stops matching.
 */
#include "engine/scene/ref.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace engine {

std::vector<Entity::Slot> Entity::slots_;
std::vector<std::uint32_t> Entity::free_slots_;

Entity::Entity() {
    if (free_slots_.empty()) {
        id_.slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        id_.slot = free_slots_.back();
        free_slots_.pop_back();
    }
    slots_[id_.slot].entity = this;
    id_.generation = slots_[id_.slot].generation;
}

Entity::~Entity() {
    expire();
}

void Entity::expire() {
    // An entity expired earlier comes here again from its destructor, when its slot may already
    // serve another one.
    if (!is_alive()) return;
    Slot& slot = slots_[id_.slot];
    slot.entity = nullptr;
    // A slot whose generations have run out is never handed out again.
    if (++slot.generation != 0) free_slots_.push_back(id_.slot);
}

void Entity::raise_empty_handle(const std::type_info& type) {
    throw Error("an empty handle to " + plain_type_name(type) + " was used");
}

} // namespace engine
