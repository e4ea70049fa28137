/*
 * Flattens the active hierarchy under each canvas into one list in drawing order, then answers
 * presses by walking that list backwards. Run places the canvas object and hands its rectangle and
 * matrix to Visit, which places each object before its children. Both go through Collect, which
 * gathers an object's components and appends its graphics to a shared array. Run only appends, so
 * Clear has to come before a fresh pass; the remembered component kinds survive it.
 */
#include "platform/ui/CanvasLayout.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiMath.hpp"

namespace eng {

void CanvasLayout::Clear() {
    elements_.clear();
    graphics_.clear();
    buttons_.clear();
}

CanvasLayout::Kind CanvasLayout::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    // Types are compared by the address of their type_info. If one type showed up under two
    // addresses, it would merely be classified twice with the same result.
    for (const auto& [known, kind] : kinds_) {
        if (known == type) return kind;
    }
    Kind kind = Kind::Other;
    if (dynamic_cast<const RectTransform*>(&component)) {
        kind = Kind::Rect;
    } else if (dynamic_cast<const Graphic*>(&component)) {
        kind = Kind::Graphic;
    } else if (dynamic_cast<const Button*>(&component)) {
        kind = Kind::Button;
    } else if (dynamic_cast<const Outline*>(&component)) {
        kind = Kind::Outline;
    } else if (dynamic_cast<const GridLayout*>(&component)) {
        kind = Kind::Grid;
    }
    kinds_.emplace_back(type, kind);
    return kind;
}

// With several components of a kind, the first RectTransform, graphic and button win, but the last
// enabled outline and grid do.
GridLayout* CanvasLayout::Collect(SceneObject& object, UiElement& e) {
    e.object = &object;
    e.worldSpace = worldSpace_;
    e.firstGraphic = static_cast<std::uint32_t>(graphics_.size());
    GridLayout* grid = nullptr;
    Graphic* ownGraphic = nullptr;
    for (const auto& c : object.components()) {
        Component* comp = c.get();
        if (comp->IsMarkedForDestroy()) continue;
        switch (KindOf(*comp)) {
            case Kind::Rect:
                if (!e.rectTransform) e.rectTransform = static_cast<RectTransform*>(comp);
                break;
            case Kind::Graphic: {
                auto* g = static_cast<Graphic*>(comp);
                // Taken before the enabled check, so a button without an explicit target tints its
                // object's first graphic even if a later one is the one drawn.
                if (!ownGraphic) ownGraphic = g;
                if (g->IsActiveAndEnabled()) {
                    // Reset on each pass; otherwise a tint from a button that no longer targets
                    // this graphic would stick.
                    g->tint_ = Color(1.0f);
                    graphics_.push_back(g);
                }
                break;
            }
            case Kind::Button:
                // Disabled buttons are recorded too, so that they still get their disabled tint;
                // ButtonAt checks the enabled state itself.
                if (!e.button) e.button = static_cast<Button*>(comp);
                break;
            case Kind::Outline:
                if (comp->IsActiveAndEnabled()) e.outline = static_cast<Outline*>(comp);
                break;
            case Kind::Grid:
                if (comp->IsActiveAndEnabled()) grid = static_cast<GridLayout*>(comp);
                break;
            case Kind::Other:
                break;
        }
    }
    // The object's graphics were pushed without a break, so a start and a count are enough to find
    // them again.
    e.graphicCount = static_cast<std::uint32_t>(graphics_.size()) - e.firstGraphic;
    if (e.button) buttons_.push_back({e.button, ownGraphic});
    return grid;
}

void CanvasLayout::Run(Canvas& canvas, Vec2 screenSize) {
    SceneObject& root = canvas.object();
    Transform& t = root.transformRef();
    worldSpace_ = canvas.renderMode == CanvasRenderMode::WorldSpace;
    Rect rect;
    Mat4 toScreen(1.0f);
    if (worldSpace_) {
        RectTransform* own = root.GetComponent<RectTransform>().get();
        const Vec2 size = own ? own->sizeDelta() : Vec2(0.0f);
        const Vec2 pivot = own ? own->pivot() : Vec2(0.5f);
        // The rectangle is relative to the pivot: size (200, 100) with pivot (0.5, 0.5) spans
        // (-100, -50) to (100, 50), and with pivot (0, 0) it spans (0, 0) to (200, 100).
        rect = {-pivot * size, (Vec2(1.0f) - pivot) * size};
        toScreen = t.localToWorldMatrix();
    } else {
        const float s = canvas.scaleFactor();
        const Vec3 centre(screenSize * 0.5f, 0.0f);
        // Each value is written only when it differs, so a canvas on an unchanged screen leaves
        // its Transform alone.
        if (t.localPosition() != centre) t.SetLocalPosition(centre);
        if (t.localScale() != Vec3(s)) t.SetLocalScale(Vec3(s));
        if (t.localRotation() != kIdentity) t.SetLocalRotation(kIdentity);
        const Vec2 size = screenSize / s;
        rect = {-size * 0.5f, size * 0.5f};
        toScreen = LocalMatrix(t);
    }
    // The canvas object itself may carry graphics (a full-screen backdrop).
    UiElement self;
    GridLayout* grid = Collect(root, self);
    self.rect = rect;
    self.toScreen = toScreen;
    if (RectTransform* rt = self.rectTransform) {
        if (!worldSpace_) {
            // An overlay canvas has its layout values overwritten to match the screen. A
            // world-space canvas keeps its own, since its size and pivot were the input above.
            rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = Vec2(0.5f);
            rt->sizeDelta_ = rect.size();
            rt->anchoredPosition_ = Vec2(0.0f);
        }
        const Vec3 lp = t.localPosition();
        rt->writtenLocal_ = Vec2(lp.x, lp.y);
        rt->hasParentRect_ = false;
        rt->rect_ = rect;
        rt->toScreen_ = toScreen;
        rt->laidOut_ = true;
    }
    elements_.push_back(self);
    // The grid arranges the children before they are visited, because the visit is what turns
    // their settings into final rectangles.
    if (grid) grid->Arrange(t, rect);
    for (Transform* child : t.children())
        Visit(*child, rect, toScreen);

    // Button tints last: a button's target graphic may sit anywhere in the hierarchy.
    for (const Tinted& b : buttons_) {
        Graphic* target = b.button->targetGraphic.get();
        if (!target) target = b.ownGraphic;
        if (target) target->tint_ = b.button->CurrentTint();
    }
}

void CanvasLayout::Visit(Transform& transform, const Rect& parentRect, const Mat4& parentToScreen) {
    SceneObject* object = transform.gameObject().get();
    // Returning here drops the whole subtree, so nothing below an inactive or dying object is
    // drawn or hit.
    if (!object || !object->activeInHierarchy() || object->IsMarkedForDestroy()) return;

    UiElement e;
    GridLayout* grid = Collect(*object, e);
    if (e.rectTransform) {
        e.rectTransform->Place(parentRect, parentToScreen);
        e.rect = e.rectTransform->rect_;
        e.toScreen = e.rectTransform->toScreen_;
    } else {
        // A plain object takes its parent's rectangle, moved by its own local position.
        Vec3 lp = transform.localPosition();
        // The area stays the same but is measured from the object's own origin: a parent span of
        // -50 to 50 with a local position of 10 becomes -60 to 40.
        e.rect = {parentRect.min - Vec2(lp), parentRect.max - Vec2(lp)};
        e.toScreen = parentToScreen * LocalMatrix(transform);
    }
    elements_.push_back(e);

    if (grid) grid->Arrange(transform, e.rect);
    // The children get these local copies rather than references into elements_, which may
    // reallocate as the recursion appends to it.
    const Rect rect = e.rect;
    const Mat4 toScreen = e.toScreen;
    for (Transform* child : transform.children())
        Visit(*child, rect, toScreen);
}

Button* CanvasLayout::ButtonAt(Vec2 screenPoint) const {
    // Later elements are drawn on top, so the search runs from the end.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const UiElement& e = *it;
        if (e.worldSpace) continue;
        // An enabled button catches the press even if it is not interactable. Failing that, one
        // enabled graphic with raycastTarget set is enough.
        bool catches = e.button != nullptr && e.button->IsActiveAndEnabled();
        for (std::uint32_t i = 0; i < e.graphicCount && !catches; ++i) {
            catches = graphics_[e.firstGraphic + i]->raycastTarget;
        }
        if (!catches) continue;
        Vec2 local;
        if (!ui::Unproject(e.toScreen, screenPoint, local) || !e.rect.Contains(local)) continue;
        // The topmost catcher decides; the press goes to the nearest enabled button at or above it.
        for (SceneObject* o = e.object; o;) {
            if (Button* b = o->GetComponent<Button>().get(); b && b->IsActiveAndEnabled()) {
                // The nearest enabled button ends the climb. If it cannot be clicked the answer is
                // null, and a clickable button further up does not get the press.
                return b->CanBeClicked() ? b : nullptr;
            }
            Ref<Transform> parent = o->transformRef().parent();
            o = parent ? parent->gameObject().get() : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace eng
