#pragma once

#include "platform/input/ScriptedInput.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace content {

// Scripted pointer input that lands on top of whatever the host reads (window events or the
// headless host's own script): applied to the engine's input state right after the host's
// source, at the start of every frame, before any system sees the frame's input. Lives as long as
// the engine, across scene loads.
class BotInput final : public eng::EngineSystem {
public:
    // The engine's instance, made on first use.
    static BotInput& Get();
    BotInput();
    ~BotInput() override;

    eng::ScriptedInput& script() { return script_; }

private:
    eng::ScriptedInput script_;
};

}  // namespace content
