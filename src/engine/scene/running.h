#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one kind, in the order of their enabling, for the part of the engine that serves them.
/// A component adds itself in `on_enable` and removes itself in `on_disable`, so the pointers are never stale.
template <class T>
class Running {
public:
    static const std::vector<T*>& all() { return list_; }
    static void add(T& component) { list_.push_back(&component); }
    static void remove(T& component) { std::erase(list_, &component); }

private:
    static inline std::vector<T*> list_;
};

} // namespace engine
