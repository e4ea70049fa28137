/*
 * Stores material values and counts changes: setters raise version_ even when the new value equals
 * the old one, while a lookup of a missing parameter does not add it to the maps.
 */
#include "platform/render/Material.hpp"

namespace eng {

Material::Material(std::string name, Color color, Shading shading)
    : name_(std::move(name)), color_(color), shading_(shading) {}

void Material::SetName(std::string name) {
    name_ = std::move(name);
    ++version_;
}

void Material::SetColor(Color color) {
    color_ = color;
    ++version_;
}

void Material::SetShading(Shading shading) {
    shading_ = shading;
    ++version_;
}

void Material::SetMainTextureOffset(Vec2 offset) {
    textureOffset_ = offset;
    ++version_;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    ++version_;
}

Vec4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vec4(0.0f) : it->second;
}

void Material::SetVector(const std::string& name, Vec4 value) {
    vectors_[name] = value;
    ++version_;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    // The copy counts from 1 again, so a version means something only together with the material
    // it was read from. Cloning a clone adds the suffix a second time.
    copy->version_ = 1;
    return copy;
}

}  // namespace eng
