#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/math/Types.hpp"

namespace eng {

// How a material is lit and blended.
enum class Shading {
    Toon,         // flat toon light bands with the outline pass
    Unlit,        // colour as is
    Transparent,  // toon light, blended by the colour's alpha (fading pieces)
    Jelly,        // toon light; the surface wobbles from "_ModelOrigin", "_ImpactOrigin" and
                  // "_ControlTime"
    Water,        // toon light with moving ripples scrolled by the main texture offset
};

// Surface description shared through std::shared_ptr<Material>. A renderer's own instance is
// made with Clone() (see MeshRenderer::material()).
class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color(1.0f),
                      Shading shading = Shading::Toon);

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    Color color() const { return color_; }
    void SetColor(Color color);
    Shading shading() const { return shading_; }
    void SetShading(Shading shading);
    Vec2 mainTextureOffset() const { return textureOffset_; }
    void SetMainTextureOffset(Vec2 offset);

    // Named shader parameters; a missing name reads 0.
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    bool HasVector(const std::string& name) const { return vectors_.count(name) != 0; }
    Vec4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vec4 value);
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vec4>& vectors() const { return vectors_; }

    // A separate copy of every value, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // Grows on every change.
    std::uint64_t version() const { return version_; }

private:
    std::string name_;
    Color color_;
    Shading shading_;
    Vec2 textureOffset_{0.0f};
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
    std::uint64_t version_ = 1;
};

}  // namespace eng
