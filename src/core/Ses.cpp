/*
 * Forwards sound requests to the current audio system and keeps the mute switch in the stored
 * settings; with no audio system a play request is dropped, while the switch is still stored.
 */
#include "core/Ses.hpp"

#include "platform/storage/StoredSettings.hpp"

namespace game {
namespace {

constexpr const char* kSessizAnahtari = "Sessiz";

}  // namespace

void Ses::Cal(const char* ad, float ses, float perdeOynamasi) {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) return;
    eng::PlayOptions o;
    o.volume = ses;
    o.pitchVariation = perdeOynamasi;
    o.volumeVariation = 0.1f;
    o.world = true;
    audio->Play(ad, o);
}

void Ses::ArayuzCal(const char* ad, float ses) {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) return;
    eng::PlayOptions o;
    o.volume = ses;
    o.world = false;
    audio->Play(ad, o);
}

bool Ses::Sessiz() {
    // Only the value 1 counts as muted; any other stored number reads as sound on.
    return eng::StoredSettings::Instance().GetInt(kSessizAnahtari) == 1;
}

void Ses::SessizYap(bool sessiz) {
    eng::StoredSettings::Instance().SetInt(kSessizAnahtari, sessiz ? 1 : 0);
    if (eng::AudioSystem* audio = eng::AudioSystem::Current()) audio->SetMuted(sessiz);
}

}  // namespace game
