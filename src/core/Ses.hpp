#pragma once

#include "platform/audio/AudioSystem.hpp"

namespace game {

// Plays one of the game's sounds when the engine has audio; silent otherwise (headless runs).
class Ses {
public:
    // A sound of the game world: slowed and lowered with the time scale.
    static void Cal(const char* ad, float ses = 1.0f, float perdeOynamasi = 0.06f);
    // An interface sound: never slowed.
    static void ArayuzCal(const char* ad, float ses = 1.0f);

    // The stored mute switch ("Sessiz"), applied to the audio at once.
    static bool Sessiz();
    static void SessizYap(bool sessiz);
};

}  // namespace game
