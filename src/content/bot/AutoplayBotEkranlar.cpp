// The bot on the screens: every choice is a tap on a button a player would see.
#include <cstdlib>

#include "content/bot/AutoplayBot.hpp"
#include "content/bot/ScreenButton.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;

constexpr int kMagazaDokunusSiniri = 12;

bool Acik(const Ref<SceneObject>& o) {
    return o && o->activeInHierarchy();
}

// The price a player reads on a shop button; -1 when there is none.
int Fiyat(const Ref<eng::Text>& t) {
    if (!t || t->text.empty()) return -1;
    char* son = nullptr;
    const long v = std::strtol(t->text.c_str(), &son, 10);
    return son == t->text.c_str() ? -1 : static_cast<int>(v);
}

Ref<SceneObject> Sahibi(const Ref<eng::Text>& t) {
    if (!t) return {};
    Ref<eng::Transform> p = t->transform()->parent();
    return p ? p->gameObject() : Ref<SceneObject>{};
}

Ref<SceneObject> Nesne(const Ref<eng::Transform>& t) {
    return t ? t->gameObject() : Ref<SceneObject>{};
}

}  // namespace

bool AutoplayBot::EkranVar() const {
    const game::UIKontrol* ui = game::UIKontrol::ui.get();
    return ui != nullptr && static_cast<bool>(ui->baslaButon);
}

bool AutoplayBot::Bekledi(const Ref<eng::Button>& buton) {
    if (buton != bekleyenButon_) {
        bekleyenButon_ = buton;
        butonSuresi_ = 0.0f;
        return false;
    }
    butonSuresi_ += eng::Time::unscaledDeltaTime();
    return butonSuresi_ >= options.screenWait;
}

AutoplayBot::Dokunus AutoplayBot::Dokun(const Ref<eng::Button>& buton) {
    if (!ScreenButton::Tappable(buton)) return Dokunus::Yok;
    // A button that just appeared is still popping in: let it settle, as a player's eye would.
    if (!Bekledi(buton)) return Dokunus::Bekliyor;
    ScreenButton::Tap(buton);
    bekleyenButon_ = {};
    return Dokunus::Dokundu;
}

bool AutoplayBot::EkranlariOyna() {
    game::UIKontrol* ui = game::UIKontrol::ui.get();
    if (ui == nullptr || !ui->baslaButon) return false;

    // Windows over the start screen first: the privacy notice, then the rate-us window.
    if (Acik(ui->gdprEkran)) {
        Ref<eng::Button> kabul = ScreenButton::Named(ui->gdprEkran, "Accept");
        Dokun(kabul ? kabul : ScreenButton::On(ui->gdprEkran));
        return true;
    }
    if (Acik(ui->rateUsObje)) {
        if (secilenYildiz_ == 0) secilenYildiz_ = random_.Range(1, 6);
        eng::Transform* yildizlar = ui->yildizKonteyner.get();
        if (ui->seciliYildizAdet != secilenYildiz_ && yildizlar != nullptr &&
            yildizlar->childCount() >= secilenYildiz_) {
            Ref<eng::Transform> yildiz = yildizlar->GetChild(secilenYildiz_ - 1);
            if (Dokun(ScreenButton::On(Nesne(yildiz))) != Dokunus::Yok) return true;
        }
        Ref<eng::Button> puanla = ScreenButton::Named(ui->rateUsObje, "RateButon");
        Dokun(puanla ? puanla : ScreenButton::On(ui->rateUsObje));
        return true;
    }
    if (Acik(ui->marketObje) && Acik(ui->marketKapaButon)) return MagazayiGez();

    // The win: the new weapon first, then on to the next level.
    if (Dokun(ScreenButton::On(ui->getItObje)) != Dokunus::Yok) return true;
    if (Dokun(ScreenButton::On(ui->devamButon)) != Dokunus::Yok) return true;

    // The loss: watch the revive advert or decline (one seeded choice a level), then retry.
    const Ref<eng::Button> devamEt = ScreenButton::On(ui->loseContinueObje);
    const Ref<eng::Button> hayir = ScreenButton::On(ui->noThanksObje);
    if (ScreenButton::Tappable(devamEt) || ScreenButton::Tappable(hayir)) {
        if (kayipKarari_ < 0) kayipKarari_ = options.watchRevives ? random_.Range(0, 2) : 0;
        if (kayipKarari_ == 1) {
            // One try at the advert: when no reward comes (no advert to show) the bot declines.
            if (Dokun(devamEt) == Dokunus::Dokundu) kayipKarari_ = 0;
            return true;
        }
        // Declined: "no thanks" once it shows; else the offer runs out into the retry button.
        Dokun(hayir);
        return true;
    }
    if (Dokun(ScreenButton::On(ui->retryButon)) != Dokunus::Yok) return true;

    // The start screen: the shop once a level when something there is affordable, then start.
    const Ref<eng::Button> basla = ScreenButton::On(ui->baslaButon);
    if (!ScreenButton::Tappable(basla)) return false;
    if (!magazaGezildi_) {
        const Ref<eng::Button> magaza = ScreenButton::On(ui->marketAcButon);
        bool alinabilir = false;
        if (game::Market* m = ui->market.get()) {
            const int para = game::UIKontrol::Bakiye();
            for (const Ref<eng::Text>& t : {m->commonFiyatText, m->rareFiyatText}) {
                const int f = Fiyat(t);
                alinabilir = alinabilir || (f >= 0 && f <= para);
            }
        }
        if (!alinabilir || !ScreenButton::Tappable(magaza)) {
            magazaGezildi_ = true;
        } else {
            if (Dokun(magaza) == Dokunus::Dokundu) {
                magazaGezildi_ = true;
                magazaAdimi_ = 0;
                magazaDokunus_ = 0;
            }
            return true;
        }
    }
    Dokun(basla);
    return true;
}

bool AutoplayBot::MagazayiGez() {
    game::UIKontrol* ui = game::UIKontrol::ui.get();
    game::Market* m = ui != nullptr ? ui->market.get() : nullptr;
    if (m != nullptr && m->ZiplamaSuruyor()) return true;  // the random pick is running
    const Ref<eng::Button> kapat = ScreenButton::On(ui->marketKapaButon);
    if (m == nullptr || magazaDokunus_ >= kMagazaDokunusSiniri) magazaAdimi_ = 4;
    // Common, then rare: open the section's tab, buy while the price is affordable.
    while (magazaAdimi_ < 4) {
        const bool common = magazaAdimi_ < 2;
        Dokunus d = Dokunus::Yok;
        if (magazaAdimi_ % 2 == 0) {
            d = Dokun(ScreenButton::On(Nesne(common ? m->commonButon : m->rareButon)));
            if (d == Dokunus::Dokundu) ++magazaAdimi_;
        } else {
            const Ref<eng::Text> fiyat = common ? m->commonFiyatText : m->rareFiyatText;
            const int f = Fiyat(fiyat);
            if (f >= 0 && f <= game::UIKontrol::Bakiye())
                d = Dokun(ScreenButton::On(Sahibi(fiyat)));
        }
        if (d == Dokunus::Dokundu) ++magazaDokunus_;
        if (d != Dokunus::Yok) return true;
        ++magazaAdimi_;
    }
    Dokun(kapat);
    return true;
}

}  // namespace content
