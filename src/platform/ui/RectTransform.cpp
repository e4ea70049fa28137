/*
 * Keeps an interface element's anchored placement and its Transform's local position in step, and
 * computes its rectangle and screen matrix. Setters that move the pivot first adopt outside moves
 * of the Transform, then change their field, then write the new position back. The layout calls
 * Place with the parent's rectangle and matrix, so parents must be placed before their children.
 * Until a parent rectangle is known, setters only store values and the Transform stays as it is.
 */
#include "platform/ui/RectTransform.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/UiMath.hpp"

namespace eng {

// Applied to a point, the scale comes first, then the rotation, then the translation. Element
// rectangles are relative to the pivot, so both scale and rotation act about the pivot.
Mat4 LocalMatrix(const Transform& transform) {
    return glm::translate(Mat4(1.0f), transform.localPosition()) *
           glm::mat4_cast(transform.localRotation()) *
           glm::scale(Mat4(1.0f), transform.localScale());
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

Ref<RectTransform> RectTransform::Of(SceneObject& object) {
    if (Ref<RectTransform> existing = object.GetComponent<RectTransform>()) return existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::AdoptTransformMoves() const {
    SceneObject* o = gameObject().get();
    if (!o) return;
    Vec3 lp = o->transformRef().localPosition();
    Vec2 now(lp.x, lp.y);
    // A difference from the last written position means other code moved the Transform, so the
    // same offset goes to the anchored position: written x 10, found x 15, anchored x grows by 5.
    // Recording the new position keeps a second call from adding it again.
    if (now != writtenLocal_) {
        anchoredPosition_ += now - writtenLocal_;
        writtenLocal_ = now;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptTransformMoves();
    return anchoredPosition_;
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 aMin = parentRect.PointAt(anchorMin_);
    Vec2 aMax = parentRect.PointAt(anchorMax_);
    // With separate anchors the reference lies between them at the pivot's fraction: anchors at x
    // -100 and 100 with pivot 0.25 give -50.
    return aMin + (aMax - aMin) * pivot_;
}

bool RectTransform::FindParentRect() {
    // Once known, the stored rectangle is used as it is until Place replaces it.
    if (hasParentRect_) return true;
    // Made after this frame's layout: the parent's rectangle may be known already.
    SceneObject* o = gameObject().get();
    Ref<Transform> parent = o ? o->transformRef().parent() : Ref<Transform>();
    SceneObject* p = parent ? parent->gameObject().get() : nullptr;
    RectTransform* prt = p ? p->GetComponent<RectTransform>().get() : nullptr;
    if (!prt || !prt->laidOut_) return false;
    parentRect_ = prt->rect_;
    hasParentRect_ = true;
    return true;
}

void RectTransform::WriteTransform() {
    SceneObject* o = gameObject().get();
    if (!o) return;
    Transform& t = o->transformRef();
    Vec3 lp = t.localPosition();
    if (!FindParentRect()) {
        // Placed by the first layout; the current local position must not count as a move.
        writtenLocal_ = Vec2(lp.x, lp.y);
        return;
    }
    Vec2 want = AnchorReference(parentRect_) + anchoredPosition_;
    // Writes only on a real change and keeps z, which the layout does not own.
    if (want.x != lp.x || want.y != lp.y) t.SetLocalPosition(Vec3(want, lp.z));
    // Without this record, the next AdoptTransformMoves would take the layout's own write for an
    // outside move and add it to the anchored position.
    writtenLocal_ = want;
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    // Must come before the change: WriteTransform overwrites the local position, so an outside
    // move not yet adopted would be lost. The other setters that write the Transform follow the
    // same order.
    AdoptTransformMoves();
    anchorMin_ = anchor;
    WriteTransform();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    AdoptTransformMoves();
    anchorMax_ = anchor;
    WriteTransform();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptTransformMoves();
    anchorMin_ = min;
    anchorMax_ = max;
    WriteTransform();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptTransformMoves();
    pivot_ = pivot;
    WriteTransform();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    AdoptTransformMoves();
    anchoredPosition_ = position;
    WriteTransform();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // The size delta does not affect where the pivot lies, so the Transform needs no write; rect()
    // shows the new size after the next Place.
    sizeDelta_ = sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = FindParentRect() ? parentRect_.size() : Vec2(0.0f);
    // The reverse of the size sum in Place: in a parent 800 wide with anchors 0 and 1, a width of
    // 600 gives a delta of -200.
    sizeDelta_ = size - (anchorMax_ - anchorMin_) * parentSize;
}

void RectTransform::Stretch() {
    AdoptTransformMoves();
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    anchoredPosition_ = Vec2(0.0f);
    sizeDelta_ = Vec2(0.0f);
    WriteTransform();
}

Vec3 RectTransform::localScale() const {
    return object().transformRef().localScale();
}
void RectTransform::SetLocalScale(Vec3 scale) {
    object().transformRef().SetLocalScale(scale);
}

void RectTransform::Place(const Rect& parentRect, const Mat4& parentToScreen) {
    AdoptTransformMoves();
    parentRect_ = parentRect;
    hasParentRect_ = true;
    // Has to run before toScreen_ is computed, which reads the local position written here.
    WriteTransform();
    Vec2 span = (anchorMax_ - anchorMin_) * parentRect.size();
    Vec2 size = span + sizeDelta_;
    // The pivot is the origin of the rectangle: size 100 by 40 with pivot (0.5, 0) gives (-50, 0)
    // to (50, 40).
    rect_ = {-pivot_ * size, (Vec2(1.0f) - pivot_) * size};
    toScreen_ = parentToScreen * LocalMatrix(object().transformRef());
    laidOut_ = true;
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
    return {ui::Project(toScreen_, rect_.min), ui::Project(toScreen_, {rect_.min.x, rect_.max.y}),
            ui::Project(toScreen_, rect_.max), ui::Project(toScreen_, {rect_.max.x, rect_.min.y})};
}

bool RectTransform::ScreenToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    return ui::Unproject(toScreen_, screenPoint, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    // Before the first Place the matrix and rectangle hold only defaults, so nothing is hit.
    // Testing in the element's own units keeps the check a plain rectangle test even when it is
    // rotated or scaled.
    return laidOut_ && ScreenToLocalPoint(screenPoint, local) && rect_.Contains(local);
}

}  // namespace eng
