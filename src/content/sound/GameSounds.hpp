#pragma once

#include "platform/audio/AudioSystem.hpp"

namespace content {

// Renders every sound of the game from its recipe and registers it under its name; applies the
// stored mute switch. Runs once per process (sounds outlive scenes).
void RegisterGameSounds(eng::AudioSystem& audio);

}  // namespace content
