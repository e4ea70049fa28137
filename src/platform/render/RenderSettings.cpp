/*
 * Looks up the scene's look among the current engine's systems.
 */
#include "platform/render/RenderSettings.hpp"

#include "platform/loop/Engine.hpp"

namespace eng {

RenderSettings& RenderSettings::Current() {
    return Engine::Current().System<RenderSettings>();
}

}  // namespace eng
