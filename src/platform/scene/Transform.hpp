#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

enum class Space { Self, World };

// Placement of a scene object: local values relative to the parent, world values derived.
class Transform final : public Component {
public:
    Transform() = default;

    // Local placement.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalPositionAndRotation(Vec3 p, Quat q);  // one change for both
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    // World placement.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;
    void SetForward(Vec3 forward);
    void SetUp(Vec3 up);

    void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);
    void LookAt(const Transform& target, Vec3 worldUp = kUp);
    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;  // rotation only
    Vec3 InverseTransformDirection(Vec3 d) const;
    Vec3 TransformVector(Vec3 v) const;  // rotation and scale
    Vec3 InverseTransformVector(Vec3 v) const;

    // Hierarchy.
    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Transform> GetChild(int index) const;  // null when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Ref<Transform> Find(std::string_view path) const;  // "a/b/c" through children by name
    bool IsChildOf(const Transform& ancestor) const;   // true for itself too
    void DetachChildren();

    // Bumped whenever this transform or one above it moves; bodies use it to spot teleports.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The newest stamp of any transform: unchanged means nothing has moved since.
    static std::uint64_t lastStamp();

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    friend class PhysicsWorld;  // writes a pass of bodies, then marks each subtree once
    void MarkChanged();
    void RemoveChild(Transform* child);

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;       // non-owning; cleared before either side dies
    std::vector<Transform*> children_;  // non-owning, sibling order
    std::uint64_t changeStamp_ = 1;
};

}  // namespace eng
