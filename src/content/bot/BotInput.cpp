/*
 * Keeps the bot's script registered as an engine input overlay for as long as this system exists.
 */
#include "content/bot/BotInput.hpp"

#include "platform/loop/Engine.hpp"

namespace content {

BotInput& BotInput::Get() {
    return eng::Engine::Current().System<BotInput>();
}

BotInput::BotInput() {
    eng::Engine::Current().AddInputOverlay(&script_);
}

BotInput::~BotInput() {
    // The engine may already be gone at shutdown.
    if (eng::Engine::Exists()) eng::Engine::Current().RemoveInputOverlay(&script_);
}

}  // namespace content
