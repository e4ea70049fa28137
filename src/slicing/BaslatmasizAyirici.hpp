#pragma once

#include <memory>
#include <new>
#include <utility>

namespace game {

// An allocator whose value-less construct leaves trivial elements uninitialised, so resizing a
// reused working list up to its bound costs nothing; the slicer overwrites every entry it reads.
template <class T>
struct BaslatmasizAyirici : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = BaslatmasizAyirici<U>;
    };

    BaslatmasizAyirici() = default;
    template <class U>
    BaslatmasizAyirici(const BaslatmasizAyirici<U>&) noexcept {}

    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace game
