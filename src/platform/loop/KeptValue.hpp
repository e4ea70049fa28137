#pragma once

#include <functional>
#include <optional>

#include "platform/loop/Engine.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace eng {

// One value of type T made once per engine and kept until the engine goes: what every scene
// builds the same (meshes that never change, say) is made by the first scene only. The value is
// shared by every later scene, so it must not be changed once made.
template <class T>
class KeptValue final : public EngineSystem {
public:
    // The kept value; make gives it on the first ask in this engine.
    static const T& Get(const std::function<T()>& make) {
        KeptValue& kept = Engine::Current().System<KeptValue>();
        if (!kept.value_) kept.value_.emplace(make());
        return *kept.value_;
    }

private:
    std::optional<T> value_;
};

}  // namespace eng
