/*
 * Start keeps the renderer's material and Update sets its offset each frame; without a renderer su
 * keeps its value.
 */
#include "effects/SuHareket.hpp"

#include <cmath>

#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/time/Time.hpp"

namespace game {

void SuHareket::Start() {
    if (eng::MeshRenderer* r = GetComponent<eng::MeshRenderer>().get()) su = r->material();
}

void SuHareket::Update() {
    if (!su) return;
    const float t = eng::Time::time();
    // A larger divisor means a smaller sway: 4 keeps that offset between 0.75 and 1.25.
    su->SetMainTextureOffset(eng::Vec2(std::sin(t * degerler.x) / degerler.y + 1.0f,
                                       std::sin(t * degerler.z) / degerler.w + 1.0f));
}

}  // namespace game
