#include "content/scenes/StageStarter.hpp"

#include "camera/BakmaKodu.hpp"
#include "camera/KameraHareket.hpp"
#include "enemies/DusmanCetesi.hpp"

namespace content {

void StageStarter::Start() {
    if (gecikme >= 0.0f) Invoke([this] { CeteyiBaslat(); }, gecikme, "CeteyiBaslat");
}

void StageStarter::CeteyiBaslat() {
    if (basladi) return;
    basladi = true;
    try {
        game::DusmanCetesi& c = *cete;
        if (game::BakmaKodu* bakma = game::BakmaKodu::bakma.get()) {
            bakma->targetList = c.dusmanlar;
            bakma->EnYakinKontrol();
        }
        if (game::KameraHareket* kh = game::KameraHareket::kh.get()) kh->yakindakiler = c.dusmanlar;
        c.DusmanCetesiniHareketeGecir();
    } catch (const eng::MissingReference&) {
    }
}

}  // namespace content
