/*
 * Assembles interface elements from rect transforms and components. Box or Fill creates the placed
 * object, Picture or Label puts a graphic on it, and MakeButton combines them into a button whose
 * visible face is a child of the button object. Both graphic helpers switch touches off, so
 * whoever wants taps must turn raycastTarget on again for the graphic that should catch them.
 */
#include "content/screens/ScreenKit.hpp"

#include "content/screens/ScreenArt.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content::kit {

using eng::Ref;
using eng::Vec2;

Ref<eng::RectTransform> Box(const std::string& name, Ref<eng::Transform> parent, Vec2 anchor,
                            Vec2 pivot, Vec2 position, Vec2 size) {
    Ref<eng::RectTransform> r = eng::RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta is the element's actual size and does not
    // follow the parent's.
    r->SetAnchors(anchor, anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

Ref<eng::RectTransform> Fill(const std::string& name, Ref<eng::Transform> parent) {
    Ref<eng::RectTransform> r = eng::RectTransform::Create(name, parent);
    r->Stretch();
    return r;
}

Ref<eng::Image> Picture(Ref<eng::RectTransform> rect, std::shared_ptr<eng::Sprite> sprite,
                        eng::Color color, bool sliced) {
    Ref<eng::Image> image = rect->gameObject()->AddComponent<eng::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
    // A sliced picture has to stretch to its rect, so only a simple one keeps its aspect.
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    return image;
}

Ref<eng::Text> Label(Ref<eng::RectTransform> rect, const std::string& text, float size,
                     eng::Color color, eng::TextAnchor alignment, float outline) {
    Ref<eng::SceneObject> o = rect->gameObject();
    Ref<eng::Text> t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = color;
    t->raycastTarget = false;
    t->wrap = false;
    // An outline of zero or less adds no Outline component at all.
    if (outline > 0.0f) {
        Ref<eng::Outline> line = o->AddComponent<eng::Outline>();
        line->effectColor = eng::Color(0.08f, 0.06f, 0.16f, 0.9f);
        // The vertical offset is larger and points down, which gives the drop shadow: an outline
        // of 4 becomes (4, -5.6).
        line->effectDistance = Vec2(outline, -outline * 1.4f);
    }
    return t;
}

ButtonParts MakeButton(const std::string& name, Ref<eng::Transform> parent, Vec2 anchor, Vec2 pivot,
                       Vec2 position, Vec2 size, const std::string& text, float fontSize,
                       eng::Color face, eng::Color lip) {
    ButtonParts b;
    Ref<eng::RectTransform> root = Box(name, parent, anchor, pivot, position, size);
    b.obje = root->gameObject();
    b.yuz = Fill("Yuz", root->transform());
    Ref<eng::Image> back = Picture(b.yuz, art::Button(face, lip), eng::Color(1.0f), true);
    // Picture has just switched touches off. The face must take them, because the root object has
    // no graphic of its own.
    back->raycastTarget = true;
    b.button = b.obje->AddComponent<eng::Button>();
    b.button->targetGraphic = back;
    // With an empty text no label is made and b.text stays null, so callers that pass "" must not
    // use it.
    if (!text.empty()) {
        Ref<eng::RectTransform> label = Fill("Yazi", b.yuz->transform());
        // Raised 8 units so that the words sit on the face, clear of the lip along its lower edge.
        label->SetAnchoredPosition(Vec2(0.0f, 8.0f));
        b.text = Label(label, text, fontSize);
    }
    return b;
}

}  // namespace content::kit
