#include "camera/KameraHareket.hpp"

#include "enemies/RagdolKontrol.hpp"
#include "platform/time/Time.hpp"

namespace game {

eng::Ref<KameraHareket> KameraHareket::kh;

void KameraHareket::Awake() {
    kh = this;
}

void KameraHareket::OyunuYavaslat() {
    if (!yakindakiler || yakindakiler->empty()) return;
    eng::Time::SetTimeScale(timeScale);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    AdamlaraKuvvetAta(100.0f);
}

void KameraHareket::OyunNormalHiz() {
    eng::Time::SetTimeScale(1.0f);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    AdamlaraKuvvetAta(0.0f);
}

void KameraHareket::AdamlaraKuvvetAta(float carpan) {
    if (!yakindakiler) return;
    for (const eng::Ref<eng::SceneObject>& adam : *yakindakiler) {
        try {
            adam->GetComponent<RagdolKontrol>()->KuvvetCarp(carpan);
        } catch (const eng::MissingReference&) {
        }
    }
}

}  // namespace game
