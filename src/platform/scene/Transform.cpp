/*
 * Stores placement relative to the parent and derives world values by recursing up the parent
 * chain on each call, with no cache to invalidate. World setters convert their input into the
 * parent's space and pass it to the local setters, which store it and stamp the whole subtree as
 * changed. Reparenting edits both sides of the link, optionally recomputes the local values to
 * keep the world placement, and then refreshes the object's active state.
 */
#include "platform/scene/Transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
namespace {

std::uint64_t& StampClock() {
    static std::uint64_t stamp = 1;  // engine context: one clock for all transforms
    return stamp;
}

// Increments before returning, so the clock itself always equals the newest stamp handed out,
// which is what lastStamp relies on.
std::uint64_t NextStamp() {
    return ++StampClock();
}

// An axis with zero scale cannot be inverted; it yields 0 here, which keeps infinities and NaN
// from a division by zero out of stored positions and scales.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto d = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

}  // namespace

std::uint64_t Transform::lastStamp() {
    return StampClock();
}

// Each transform in the subtree takes its own new stamp, parent before children, because moving a
// parent moves the world placement of everything below it. The cost grows with the size of the
// subtree.
void Transform::MarkChanged() {
    changeStamp_ = NextStamp();
    for (Transform* child : children_)
        child->MarkChanged();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quat q) {
    // Normalized on every write so that rounding errors do not build up over repeated rotations;
    // other code here uses the value as a pure rotation.
    localRotation_ = glm::normalize(q);
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
}

Vec3 Transform::localEulerAngles() const {
    return math::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(math::Euler(degrees));
}

Mat4 Transform::localToWorldMatrix() const {
    // Read from right to left: scale first, then rotate, then translate. TransformPoint applies
    // the same order without building a matrix.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per axis and ignores rotations between levels, so it is only approximate when
// a rotated child sits under an unevenly scaled parent. A scale of 3 under a parent of 2 gives 6.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // wanted world rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::eulerAngles() const {
    return math::ToEuler(rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(math::Euler(degrees));
}

Vec3 Transform::right() const {
    return rotation() * kRight;
}
Vec3 Transform::up() const {
    return rotation() * kUp;
}
Vec3 Transform::forward() const {
    return rotation() * kForward;
}
void Transform::SetForward(Vec3 f) {
    SetRotation(math::LookRotation(f, kUp));
}
void Transform::SetUp(Vec3 u) {
    SetRotation(math::FromToRotation(kUp, u));
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 dir = worldPoint - position();
    // A target at this very position gives no direction to face, so the rotation is left as it
    // was.
    if (glm::dot(dir, dir) <= 0.0f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, Vec3 worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Translate(Vec3 delta, Space space) {
    // Self space turns the offset by the world rotation but does not scale it, so the distance
    // moved is in world units.
    if (space == Space::Self) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    Quat q = math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    Quat q = math::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = math::AngleAxis(degrees, axis);
    // Rotates the offset from the pivot, then adds the pivot back. With the pivot at (1,0,0), the
    // object at (3,0,0) and 180 degrees about Y, the offset (2,0,0) becomes (-2,0,0) and the
    // object lands at (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    // With no rotation, a scale of 2 and a position of (1,0,0), the point (3,0,0) becomes (7,0,0)
    // in the parent's space.
    Vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    // Undoes the ancestors first, from the root down, and then this transform's own steps in
    // reverse: translation, rotation, scale.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vec3 Transform::TransformDirection(Vec3 d) const {
    return rotation() * d;
}
Vec3 Transform::InverseTransformDirection(Vec3 d) const {
    return glm::inverse(rotation()) * d;
}

Vec3 Transform::TransformVector(Vec3 v) const {
    Vec3 local = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vec3 Transform::InverseTransformVector(Vec3 v) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

void Transform::SetParent(Ref<Transform> newParent, bool worldPositionStays) {
    Transform* p = newParent.get();
    if (p == parent_) return;
    for (Transform* a = p; a; a = a->parent_) {
        if (a == this) return;  // would make a cycle
    }
    // World values must be read while the old parent is still linked, since they are derived
    // through parent_.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = p;
    // The newcomer becomes the last sibling. A null parent makes this transform a root, which no
    // children_ list holds.
    if (p) p->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * worldRot : worldRot);
        // The fields are written directly, so the move costs one MarkChanged. A world scale of 6
        // under a parent of scale 2 is stored as 3.
        localScale_ = p ? SafeDivide(worldScale, p->lossyScale()) : worldScale;
    }
    MarkChanged();
    // The new parent may differ in activity from the old one, so the components may have to be
    // activated or deactivated.
    if (SceneObject* o = gameObject().get()) o->RefreshActiveInHierarchy();
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return Ref<Transform>(children_[static_cast<std::size_t>(index)]);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts positions after this transform is taken out. In [A, B, C], moving A to 2
    // first leaves [B, C] and then gives [B, C, A]; the size itself is a valid index, meaning the
    // end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Each step takes the first child with a matching name and never backtracks, so with two children
// named "a", "a/b" looks only under the first. An empty path returns this transform, and "a/"
// finds the same as "a".
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            SceneObject* o = c->gameObject().get();
            if (o && o->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return {};
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return Ref<Transform>(const_cast<Transform*>(t));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop has to run over a copy.
    std::vector<Transform*> copy = children_;
    for (Transform* c : copy)
        c->SetParent({}, true);
}

}  // namespace eng
