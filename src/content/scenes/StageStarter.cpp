/*
 * Sets a gang moving once, by timer or by a direct call, after handing its enemy list to the
 * camera components that are present.
 */
#include "content/scenes/StageStarter.hpp"

#include "camera/BakmaKodu.hpp"
#include "camera/KameraHareket.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "platform/log/Log.hpp"

namespace content {

void StageStarter::Start() {
    if (gecikme >= 0.0f) Invoke([this] { CeteyiBaslat(); }, gecikme, "CeteyiBaslat");
}

void StageStarter::CeteyiBaslat() {
    if (basladi) return;
    // Set before the gang is looked up, so a call without one also uses up the single start.
    basladi = true;
    game::DusmanCetesi* c = cete.get();
    if (c == nullptr) {
        eng::Log::Warning("StageStarter: no gang to set off");
        return;
    }
    if (game::BakmaKodu* bakma = game::BakmaKodu::bakma.get()) {
        bakma->targetList = c->dusmanlar;
        bakma->EnYakinKontrol();
    }
    if (game::KameraHareket* kh = game::KameraHareket::kh.get()) kh->yakindakiler = c->dusmanlar;
    c->DusmanCetesiniHareketeGecir();
}

}  // namespace content
