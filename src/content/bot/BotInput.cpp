#include "content/bot/BotInput.hpp"

#include "platform/loop/Engine.hpp"

namespace content {

BotInput& BotInput::Get() {
    return eng::Engine::Current().System<BotInput>();
}

void BotInput::BeginFrame() {
    script_.Poll(eng::Engine::Current().input());
}

}  // namespace content
