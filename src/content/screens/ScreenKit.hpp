#pragma once

#include <memory>
#include <string>

#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/TextAnchor.hpp"

namespace eng {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace content::kit {

// Small builders for interface elements in reference units (a 2160-unit-tall screen).

eng::Ref<eng::RectTransform> Box(const std::string& name, eng::Ref<eng::Transform> parent,
                                 eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 position,
                                 eng::Vec2 size);
// A child that fills its parent.
eng::Ref<eng::RectTransform> Fill(const std::string& name, eng::Ref<eng::Transform> parent);

eng::Ref<eng::Image> Picture(eng::Ref<eng::RectTransform> rect, std::shared_ptr<eng::Sprite> sprite,
                             eng::Color color = eng::Color(1.0f), bool sliced = false);

// A label with a dark outline and a drop shadow, the way game titles look.
eng::Ref<eng::Text> Label(eng::Ref<eng::RectTransform> rect, const std::string& text, float size,
                          eng::Color color = eng::Color(1.0f),
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                          float outline = 4.0f);

// A chunky button: the object keeps the button and its size; the face is a child named "Yuz"
// (clips that pulse or shrink the button animate that child, never the object the interface
// scale is written on).
struct ButtonParts {
    eng::Ref<eng::SceneObject> obje;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::RectTransform> yuz;
    eng::Ref<eng::Text> text;
};
ButtonParts MakeButton(const std::string& name, eng::Ref<eng::Transform> parent, eng::Vec2 anchor,
                       eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size, const std::string& text,
                       float fontSize, eng::Color face, eng::Color lip);

}  // namespace content::kit
