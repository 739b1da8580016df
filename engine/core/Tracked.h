#pragma once
// A pointer that knows when its object's memory is gone, unlike Ref it still reaches objects that are
// queued for destruction (the end-of-frame removal needs exactly those).
#include <memory>

namespace engine {

template <class T>
class Tracked {
public:
    Tracked() = default;
    explicit Tracked(T* object) : ptr(object), token(object->LifeToken()) {}
    T* Get() const {
        auto t = token.lock();
        return t && !*t ? ptr : nullptr;
    }

private:
    T* ptr = nullptr;
    std::weak_ptr<bool> token;
};

}  // namespace engine
