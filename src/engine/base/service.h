#pragma once

#include "engine/base/error.h"

namespace engine {

/// Base of a part of the engine that exists once at a time and is reached from anywhere. `Engine` owns them all.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& get() {
        if (!current_) throw Error("the engine is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() { current_ = this; }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace engine
