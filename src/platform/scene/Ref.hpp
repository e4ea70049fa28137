#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

// Thrown when a null or destroyed reference is dereferenced. Guarded game code catches it.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// Slot + generation table behind every Ref. A slot's generation changes when its object dies,
// so old handles read as null instead of dangling.
class HandleTable {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // 0 never names a live object
    };

    static Handle Register(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle) {
        const std::vector<Entry>& e = Entries();
        if (handle.generation == 0 || handle.slot >= e.size()) return nullptr;
        const Entry& entry = e[handle.slot];
        return entry.generation == handle.generation ? entry.object : nullptr;
    }

private:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Entry>& Entries();
    static std::vector<std::uint32_t>& FreeSlots();
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() : handle_(HandleTable::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::Release(handle_); }

    HandleTable::Handle handle() const { return handle_; }

private:
    HandleTable::Handle handle_;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

// Weak handle to an engine object. Compares equal to null once the target is destroyed;
// dereferencing a null Ref throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit by design, like a pointer
        if (object) handle_ = static_cast<const Object*>(object)->handle();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT: upcast

    T* get() const { return static_cast<T*>(HandleTable::Resolve(handle_)); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsNull() const { return get() == nullptr; }

    // Checked downcast: null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    HandleTable::Handle handle() const { return handle_; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        T* pa = a.get();
        U* pb = b.get();
        if (!pa || !pb) return !pa && !pb;
        return static_cast<const Object*>(pa) == static_cast<const Object*>(pb);
    }

private:
    T& Checked() const {
        T* p = get();
        if (!p) ThrowMissingReference(typeid(T).name());
        return *p;
    }

    HandleTable::Handle handle_{};
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    std::size_t operator()(const eng::Ref<T>& r) const noexcept {
        auto h = r.handle();
        return std::hash<std::uint64_t>()((std::uint64_t(h.slot) << 32) | h.generation);
    }
};
