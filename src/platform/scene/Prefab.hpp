#pragma once

#include <functional>
#include <string>

#include "platform/math/Types.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {

// A named template: a builder that fills a fresh root object with children and components.
// Creation callbacks of the whole hierarchy run after the builder has finished, so a builder can
// set fields after AddComponent and Awake sees them.
class Prefab {
public:
    using Builder = std::function<void(Ref<SceneObject> root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }
    void Build(Ref<SceneObject> root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                             Ref<Transform> parent = {});

}  // namespace eng
