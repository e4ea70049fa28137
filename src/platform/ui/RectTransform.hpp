#pragma once

#include <array>
#include <string>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Rect.hpp"

namespace eng {

class Transform;

// Placement of an interface element inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of this rectangle; the anchored position is the
// pivot's offset from the anchor point (the point between the anchors at the pivot's fraction);
// the size delta is what the rectangle adds to the anchors' span. Units are canvas units
// (reference pixels). Scale and rotation are the object's Transform's, and the layout keeps the
// Transform's local position on the pivot, so moving or animating the local position moves the
// anchored position by the same amount.
class RectTransform final : public Component {
public:
    // Makes an object carrying a RectTransform, optionally under a parent.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});
    // The object's RectTransform, added when it has none.
    static Ref<RectTransform> Of(SceneObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    // Sets the size delta so the rectangle gets this size under the current anchors (the parent's
    // size is the one of the last layout; none before the parent was first laid out).
    void SetSize(Vec2 size);
    // Fills the parent: anchors (0,0)-(1,1), no size delta, no offset.
    void Stretch();

    // The Transform's local scale, forwarded.
    Vec3 localScale() const;
    void SetLocalScale(Vec3 scale);

    // Results of the last layout pass: at the start of every frame (before Start and Update),
    // after LateUpdate, and on demand with UiSystem::Layout.
    // The rectangle in this element's own units, relative to its pivot.
    Rect rect() const { return rect_; }
    Vec2 size() const { return rect_.size(); }
    bool laidOut() const { return laidOut_; }
    // Own units to screen pixels (origin bottom-left); includes scale and rotation of every
    // ancestor up to the canvas.
    const Mat4& localToScreenMatrix() const { return toScreen_; }
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vec2, 4> GetScreenCorners() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // Screen pixels to own units; false when the element is squashed flat.
    bool ScreenToLocalPoint(Vec2 screenPoint, Vec2& local) const;

private:
    friend class CanvasLayout;
    friend class Canvas;

    void AdoptTransformMoves() const;
    bool FindParentRect();
    // Writes the pivot's place into the Transform when the parent's rectangle is known.
    void WriteTransform();
    Vec2 AnchorReference(const Rect& parentRect) const;
    void Place(const Rect& parentRect, const Mat4& parentToScreen);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    mutable Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    mutable Vec2 writtenLocal_{0.0f};  // Transform local position (x, y) as last written here

    Rect parentRect_{};
    bool hasParentRect_ = false;
    Rect rect_{};
    Mat4 toScreen_{1.0f};
    bool laidOut_ = false;
};

// Local-to-parent matrix of a transform (translation, rotation, scale).
Mat4 LocalMatrix(const Transform& transform);

}  // namespace eng
