#include "platform/app/Application.hpp"

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {
Application& Current() {
    return Engine::Current().System<Application>();
}
// Reads never create the system: they may come from inside the engine's system loops.
const Application* Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<Application>() : nullptr;
}
}  // namespace

void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
}

int Application::targetFrameRate() {
    const Application* a = Find();
    return a ? a->targetFrameRate_ : kDefaultTargetFrameRate;
}

void Application::Quit() {
    Current().quit_ = true;
}

bool Application::quitRequested() {
    const Application* a = Find();
    return a && a->quit_;
}

}  // namespace eng
