/*
 * Drives the level scene's screens: Start resets them, Basla opens play, WinDuzeni or LoseDuzeni
 * ends it, and Devam or the retry button leads to YenidenBasla, which stores the level and reloads
 * the scene. Timed screens are coroutines run by StartSequence, with later steps following each
 * wait. Flags such as baslaBasildi_, devamEdildi_, teklifAcik_ and yenidenYukleniyor_ turn away
 * repeated taps and advert callbacks that come too late. Coins, level and one-time choices are
 * kept in the stored settings, so they outlast the reload.
 */
#include "ui/UIKontrol.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "camera/CamJumpKontrol.hpp"
#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "core/UzantiMetotlar.hpp"
#include "cutting/KesimTrig.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/UrlOpener.hpp"
#include "platform/device/Screen.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/AnalitikScript.hpp"
#include "services/OdulluReklamScript.hpp"
#include "services/ReklamScript.hpp"
#include "ui/Market.hpp"
#include "ui/SilahSistem.hpp"
#include "ui/Urun.hpp"
#include "ui/UrunIslemleri.hpp"

namespace game {

// These statics outlive a scene reload, so each new controller renews them: Awake rebinds ui,
// Start clears basladi and the resizing step recomputes ekranOrani. ilkOturum is left as it is.
eng::Ref<UIKontrol> UIKontrol::ui;
bool UIKontrol::basladi = false;
bool UIKontrol::ilkOturum = false;
float UIKontrol::ekranOrani = 1.0f;

namespace {

eng::StoredSettings& Kayit() {
    return eng::StoredSettings::Instance();
}

// Screens tolerate a missing element: the scene decides which ones it has.
void Goster(const eng::Ref<eng::SceneObject>& obje, bool acik) {
    if (eng::SceneObject* o = obje.get()) o->SetActive(acik);
}

// Devam calls LevelAtla before it gets here, so a win stores the bar's level after that call; a
// retry comes without it.
void LevelKaydetVeYukle() {
    // Without a progress bar the stored level is already the one to play.
    if (LevelGosterge::lg) {
        Kayit().SetInt(Anahtarlar::Level, LevelGosterge::lg->mevcutLevel);
    }
    eng::LoadScene(eng::ActiveSceneIndex());
}

// Built by appending: GCC 12 misreads an operator+ chain inside a coroutine.
std::string Yazi(const char* once, int sayi, const char* sonra) {
    std::string yazi = once;
    yazi.append(std::to_string(sayi));
    yazi.append(sonra);
    return yazi;
}

// Rounds to the nearest second, with halves going away from zero: 12.4 gives 12 and 12.5 gives 13.
int TamSaniye(float saniye) {
    return static_cast<int>(std::lround(saniye));
}

}  // namespace

void UIKontrol::Awake() {
    ui = this;
}

// The order matters near the end: RateUsAcmaKontrol sets pencereAcik in both of its branches, so
// it has to run before GDPR_Ac, which opens only when no other window is up.
void UIKontrol::Start() {
    Goster(baslaButon, true);
    Goster(marketAcButon, true);
    Goster(sesButon, true);
    Goster(paraObje, true);
    Goster(privacyText, true);
    for (const auto& obje :
         {devamButon, retryButon, loseContinueObje, finger, gameoverBanner, gamewinBanner,
          winLosePanel, marketObje, marketAcButonUnlemi, powerUpObje}) {
        Goster(obje, false);
    }
    TumOgelerinBoyutunuDuzenle();
    basladi = false;
    eventYollandi = false;
    MarketAyari();
    // Adding 0 writes the clamped balance back and prints it, so a stored -50 becomes 0 here.
    ParaYazdir(0);
    RateUsAcmaKontrol();
    // The level's clock starts with its scene, so play begun without the start button (a
    // scene's own flow sets the flag) never reports the time of the levels before it; the start
    // button restarts it at the tap.
    baslangicZamani = eng::Time::time();
    // Zero means that no revive has happened in this scene; LoseDuzeni chooses between the offer
    // and the final screen by it.
    ikincilBaslangicZamani = 0.0f;
    oturumSuresi = 0.0f;
    eng::Application::SetTargetFrameRate(70);
    // If the rate-us window has just opened, GDPR_Ac returns without showing the notice. The key
    // stays unset, so the next scene start asks again.
    if (Kayit().GetInt(Anahtarlar::GDPR) != 1) GDPR_Ac();
}

void UIKontrol::Update() {
    UzantiMetotlar::MetotKontrol(eng::Key::P, [this] { ParaYazdir(100000); });
    UzantiMetotlar::MetotKontrol(eng::Key::W, [this] { Devam(true); });
    UzantiMetotlar::MetotKontrol(eng::Key::D, [this] {
        Kayit().DeleteAll();
        // Set before the load so that a pending YenidenBasla returns early and cannot write the
        // old level back into the settings just cleared.
        yenidenYukleniyor_ = true;
        eng::LoadScene(eng::ActiveSceneIndex());
    });
}

// Positions and scales are multiplied in place, so this must run once per scene load; a second
// call would scale everything again. With yuk at 2160, a screen 1080 high gives 0.5, and a child
// at (100, -400) moves to (50, -200) at half its size.
void UIKontrol::TumOgelerinBoyutunuDuzenle() {
    const float genislik = static_cast<float>(eng::Screen::width());
    const float yukseklik = static_cast<float>(eng::Screen::height());
    ekranOrani = yukseklik / yuk;
    for (eng::Transform* cocuk : transform()->children()) {
        eng::SceneObject& obje = cocuk->object();
        if (eng::Ref<eng::RectTransform> rt = obje.GetComponent<eng::RectTransform>()) {
            rt->SetAnchoredPosition(rt->anchoredPosition() * ekranOrani);
        }
        cocuk->SetLocalScale(cocuk->localScale() * ekranOrani);
    }
    if (marketArkaplan) {
        if (eng::Ref<eng::RectTransform> rt = marketArkaplan->GetComponent<eng::RectTransform>()) {
            // The width follows the screen's shape while the height stays fixed: 1080 x 2160 has a
            // ratio of 2 and gives 1080, and 1080 x 1920 has a ratio of about 1.78 and gives 1215.
            rt->SetSizeDelta(eng::Vec2(1080.0f / ((yukseklik / genislik) * 0.5f), 1714.286f));
        }
    }
}

// Works once per controller, because baslaBasildi_ is not cleared again, and not while a window is
// open or a reload is under way.
void UIKontrol::Basla() {
    if (baslaBasildi_ || pencereAcik || yenidenYukleniyor_) return;
    baslaBasildi_ = true;
    Goster(baslaButon, false);
    Goster(marketAcButon, false);
    Goster(sesButon, false);
    Goster(paraObje, false);
    Goster(privacyText, false);
    KameraYolaCikar();
    basladi = true;
    // The count is stored before the start report, which reads it back, so the report includes
    // this attempt.
    Kayit().SetInt(Anahtarlar::Count, Doygun(Kayit().GetInt(Anahtarlar::Count), 1));
    LevelBaslangicEventi();
    baslangicZamani = eng::Time::time();
}

// eventYollandi is shared with the lose path: once either result has been reported, a later win or
// loss in the same scene is ignored. The win screen itself follows two seconds later.
void UIKontrol::WinDuzeni() {
    if (eventYollandi) return;
    // Time from the first start, including any time on the lose screen before a revive.
    LevelBitisEventi("win", TamSaniye(eng::Time::time() - baslangicZamani));
    Ses::ArayuzCal(ses::kKazanma);
    Invoke([this] { WinDuzendenOnceReklamSureli(); }, 2.0f, "WinDuzendenOnceReklamSureli");
    basladi = false;
    eventYollandi = true;
}

void UIKontrol::WinDuzendenOnceReklamSureli() {
    StartSequence(WinDuzenAnim());
}

void UIKontrol::WinDuzendenOnceReklam() {
    StartSequence(WinDuzenAnim());
}

// The banner comes first, the reward bar after half a second if there is a product for it, then
// the earnings, and the continue button half a second after those. With 12 enemies the screen
// shows "x12" and counts up to "+60".
eng::Sequence UIKontrol::WinDuzenAnim() {
    const int adet = DusmanAdet();
    if (oldurulenAdamMiktari) oldurulenAdamMiktari->text = Yazi("x", adet, "");
    if (kazancText) kazancText->text = "+0";
    Goster(getItObje, false);
    Goster(winLosePanel, true);
    Goster(gamewinBanner, true);
    if (gameWinBannerText) {
        gameWinBannerText->text = Yazi("LEVEL ", Level(), "\nCOMPLETED");
    }
    co_await eng::WaitSeconds{0.5f};

    if (Urun* urun = BarItemCikti()) {
        BarAyar(*urun);
        Goster(barObje, true);
        co_await eng::WaitSeconds{0.5f};
    }

    Goster(oldurulenAdamObje, true);
    Goster(kazancObje, true);
    // Runs beside this sequence instead of being awaited, so the continue button can appear while
    // the amount is still counting.
    StartSequence(KazancSiraliYazdirAnim(kazancDolmaSuresi, adet, kazancText));
    co_await eng::WaitSeconds{0.5f};

    Goster(devamButon, true);
    // The product is asked for again after the waits, so no raw pointer obtained before them is
    // used here.
    if (Urun* urun = BarItemCikti()) BarItemDoldur(*urun);
}

// Pays 5 coins per enemy into the stored balance, so 12 enemies give 60. This happens before the
// advert and does not depend on how far the on-screen counter has got. devamEdildi_ keeps a second
// press from paying twice or advancing the level twice.
void UIKontrol::Devam(bool reklamli) {
    if (devamEdildi_ || yenidenYukleniyor_) return;
    devamEdildi_ = true;
    Kayit().SetInt(Anahtarlar::Para, Doygun(Bakiye(), 5LL * DusmanAdet()));
    Goster(devamButon, false);
    // Has to come before YenidenBasla, which stores the level the progress bar holds.
    if (LevelGosterge::lg) LevelGosterge::lg->LevelAtla();
    basladi = true;
    if (!reklamli) {
        YenidenBasla();
    } else {
        ReklamlaDevam([this] { YenidenBasla(); });
    }
}

// The common end of win and retry, often reached from an advert callback. The flag lets only the
// first call save and load, and the buttons that test it then do nothing.
void UIKontrol::YenidenBasla() {
    if (yenidenYukleniyor_) return;
    yenidenYukleniyor_ = true;
    LevelKaydetVeYukle();
}

void UIKontrol::YenidenBaslat() {
    if (ui) {
        ui->YenidenBasla();
    } else {
        LevelKaydetVeYukle();
    }
}

// The first death opens the revive offer and sends no report yet; a death after a revive is final
// and is reported at once. The time on the offer screen is left out: start at 0, death at 30,
// revive at 45 and death at 65 give 30 + 20 = 50 seconds.
void UIKontrol::LoseDuzeni() {
    if (eventYollandi) return;
    KesimTrigAyarla(false);
    if (!(ikincilBaslangicZamani > 0.0f)) {
        if (teklifAcik_) return;  // the offer is already running for this death
        teklifAcik_ = true;
        Ses::ArayuzCal(ses::kKaybetme);
        coro = StartSequence(LoseDuzeniAnim());
        // Fixed at the moment of death, so a retry pressed later still reports only the time
        // played.
        oturumSuresi = eng::Time::time() - baslangicZamani;
    } else {
        StartSequence(IkincilLoseDuzeniAnim());
        oturumSuresi += eng::Time::time() - ikincilBaslangicZamani;
        LevelBitisEventi("lose", TamSaniye(oturumSuresi));
        eventYollandi = true;
    }
}

// The text belongs to the banner's first child; a banner without that child or its text component
// is still shown, with its wording untouched.
void UIKontrol::LoseBannerYaz() {
    Goster(winLosePanel, true);
    Goster(gameoverBanner, true);
    if (!gameoverBanner) return;
    if (eng::Ref<eng::Transform> ilk = gameoverBanner->transform()->GetChild(0)) {
        if (eng::Ref<eng::Text> yazi = ilk->gameObject()->GetComponent<eng::Text>()) {
            yazi->text = Yazi("LEVEL ", Level(), "\nFAILED");
        }
    }
}

// The revive offer as a timeline. The continue button shows after 1 second, the refusal after 2.5,
// both start shrinking at 5.65, and at about 6 seconds TeklifBitir closes the offer. NoThanksButon
// and LoseContinueIslem cut it short through the handle in coro.
eng::Sequence UIKontrol::LoseDuzeniAnim() {
    LoseBannerYaz();
    co_await eng::WaitSeconds{0.5f};
    Goster(uzgunKizObje, true);
    Goster(loseCember, true);
    co_await eng::WaitSeconds{0.5f};
    Klip(uzgunKizObje, "UzgunKizKolAnim");
    if (loseCember) {
        if (eng::Ref<eng::Animation> anim = loseCember->GetComponent<eng::Animation>()) {
            anim->Play();
        }
    }
    Goster(loseContinueObje, true);
    co_await eng::WaitSeconds{0.5f};
    Klip(loseContinueObje, "ZonklayaYazi");
    co_await eng::WaitSeconds{1.0f};
    Goster(noThanksObje, true);
    co_await eng::WaitSeconds{3.15f};
    Klip(loseContinueObje, "KuculerekYokOlma");
    Klip(noThanksObje, "KuculerekYokOlma");
    co_await eng::WaitSeconds{0.35f};
    TeklifBitir();
}

// The one ending for an offer that ran out or was refused. Clearing teklifAcik_ makes
// LoseContinueIslem drop a reward that arrives afterwards, and from here the player can only
// retry.
void UIKontrol::TeklifBitir() {
    teklifAcik_ = false;
    NoThanksOlmus();
    Goster(loseContinueObje, false);
    Goster(noThanksObje, false);
    Goster(retryButon, true);
}

void UIKontrol::NoThanksButon() {
    if (!teklifAcik_ || yenidenYukleniyor_) return;
    // Without this stop the countdown would carry on and reach TeklifBitir a second time after
    // NoThanksAnim.
    StopSequence(coro);
    coro = {};
    StartSequence(NoThanksAnim());
}

eng::Sequence UIKontrol::NoThanksAnim() {
    // A second press finds the offer closed.
    teklifAcik_ = false;
    if (loseCember) {
        if (eng::Ref<eng::Animation> anim = loseCember->GetComponent<eng::Animation>()) {
            anim->Stop();
        }
        if (eng::Ref<eng::Image> dolgu = loseCember->GetComponent<eng::Image>()) {
            dolgu->SetFillAmount(0.0f);
        }
    }
    Klip(loseContinueObje, "KuculerekYokOlma");
    Klip(noThanksObje, "KuculerekYokOlma");
    co_await eng::WaitSeconds{0.35f};
    TeklifBitir();
}

// The offer stays open and its countdown keeps running while the advert is requested. Only the
// reward callback closes it in favour of a revive, so an advert that gives no reward ends like an
// unanswered offer.
void UIKontrol::LoseContinueButon() {
    if (!teklifAcik_ || yenidenYukleniyor_) return;
    OdulluReklamIste("revive", [this] { LoseContinueIslem(); });
}

void UIKontrol::LoseContinueIslem() {
    // A reward that arrives after the offer has ended revives nobody.
    if (!teklifAcik_ || yenidenYukleniyor_) return;
    teklifAcik_ = false;
    // Starts the clock of the second life. From now on the value is above zero, so the next death
    // takes the final branch of LoseDuzeni and no second offer is made.
    ikincilBaslangicZamani = eng::Time::time();
    // Otherwise the countdown would run on over the resumed play and bring up the retry button at
    // its end.
    StopSequence(coro);
    coro = {};
    for (const auto& obje : {winLosePanel, gameoverBanner, uzgunKizObje, loseCember,
                             loseContinueObje, noThanksObje, retryButon}) {
        Goster(obje, false);
    }
    VideoluRespawn();
    // Undoes the switch-off made by LoseDuzeni, so the blade can cut again.
    KesimTrigAyarla(true);
}

// The lose screen after a revive. There is no offer to wait for, so NoThanksOlmus runs straight
// away and the retry button appears after one second.
eng::Sequence UIKontrol::IkincilLoseDuzeniAnim() {
    LoseBannerYaz();
    NoThanksOlmus();
    co_await eng::WaitSeconds{0.5f};
    Goster(uzgunKizObje, true);
    co_await eng::WaitSeconds{0.5f};
    Klip(uzgunKizObje, "UzgunKizKolAnim");
    Goster(retryButon, true);
}

// After a first death the loss has not been reported yet, so it is sent here with the time saved
// in oturumSuresi; after a second death LoseDuzeni has already sent it. retryBasildi_ keeps
// repeated taps from requesting several advert breaks.
void UIKontrol::YenidenBaslamadanReklamGoster() {
    if (retryBasildi_ || yenidenYukleniyor_) return;
    retryBasildi_ = true;
    if (!eventYollandi) LevelBitisEventi("lose", TamSaniye(oturumSuresi));
    eventYollandi = true;
    ReklamlaDevam([this] { YenidenBasla(); });
}

// Sets up the shop with its window switched on, then hides it again. The mark on the shop button
// shows when the balance covers a common or rare price and that class still has products left: 500
// coins against a price of 500 with 3 left shows it, with 0 left it does not.
void UIKontrol::MarketAyari() {
    Goster(marketObje, true);
    MarketKur();
    Goster(marketObje, false);
    auto& k = Kayit();
    const int para = Bakiye();
    const bool common =
        para >= k.GetInt(Anahtarlar::commonFiyat) && k.GetInt(Anahtarlar::kalanCommon) > 0;
    const bool rare =
        para >= k.GetInt(Anahtarlar::rareFiyat) && k.GetInt(Anahtarlar::kalanRare) > 0;
    Goster(marketAcButonUnlemi, common || rare);
}

// pencereAcik holds back Basla and the privacy notice while the shop is open. MarketKapat brings
// the three buttons back but not the mark, which is decided again by the next MarketAyari.
void UIKontrol::MarketAc() {
    if (pencereAcik || yenidenYukleniyor_) return;
    pencereAcik = true;
    Goster(baslaButon, false);
    Goster(marketAcButon, false);
    Goster(sesButon, false);
    Goster(marketAcButonUnlemi, false);
    Goster(marketObje, true);
    Goster(marketKapaButon, true);
}

void UIKontrol::MarketKapat() {
    pencereAcik = false;
    Goster(baslaButon, true);
    Goster(marketAcButon, true);
    Goster(sesButon, true);
    Goster(marketObje, false);
    Goster(marketKapaButon, false);
}

// The window appears once, at stored level 9. The key is written when it is shown, not when it is
// answered, so closing it or reloading the scene does not bring it back.
void UIKontrol::RateUsAcmaKontrol() {
    auto& k = Kayit();
    if (k.GetInt(Anahtarlar::Level) == 9 && k.GetInt(Anahtarlar::rateUs) != 1) {
        Goster(rateUsObje, true);
        Goster(butonBloklayici, true);
        k.SetInt(Anahtarlar::rateUs, 1);
        pencereAcik = true;
    } else {
        Goster(rateUsObje, false);
        pencereAcik = false;
    }
}

// Lights the stars from the left: 3 lights children 0 to 2 and turns 3 and 4 off. Numbers outside
// 0 to 5 are clamped, and the choice is kept even if a star object is absent.
void UIKontrol::YildizBas(int yildizNo) {
    const int n = std::clamp(yildizNo, 0, 5);
    for (int i = 0; i < 5; ++i) {
        if (!yildizKonteyner) break;
        eng::Ref<eng::Transform> yildiz = yildizKonteyner->GetChild(i);
        if (!yildiz) break;
        if (eng::Ref<eng::Image> resim = yildiz->gameObject()->GetComponent<eng::Image>()) {
            resim->sprite = i < n ? acikYildiz : kapaliYildiz;
        }
    }
    seciliYildizAdet = n;
}

// Only five stars open the store address, but every submitted number is reported. The report has
// to go out here, because RateUsKapa(true) only closes the window.
void UIKontrol::RateUs() {
    if (!rateUsObje || !rateUsObje->activeSelf()) return;  // closed already
    if (seciliYildizAdet == 5) eng::UrlOpener::Open(magazaAdresi);
    RateUsEventi(seciliYildizAdet);
    RateUsKapa(true);
}

// Passing false means closing without an answer, which is reported as 0. The activeSelf test keeps
// a second tap from sending another 0.
void UIKontrol::RateUsKapa(bool yildiz) {
    if (!yildiz) {
        if (!rateUsObje || !rateUsObje->activeSelf()) return;
        RateUsEventi(0);
    }
    Goster(rateUsObje, false);
    Goster(butonBloklayici, false);
    pencereAcik = false;
}

void UIKontrol::GDPR_Ac() {
    if (pencereAcik) return;
    pencereAcik = true;
    Goster(gdprEkran, true);
}

void UIKontrol::GDPR_UrlGit() {
    eng::UrlOpener::Open(gizlilikAdresi);
}

// The test for a visible notice comes first, so a repeated tap cannot clear pencereAcik while it
// belongs to another window.
void UIKontrol::GDPR_Accept() {
    if (!gdprEkran || !gdprEkran->activeSelf()) return;
    pencereAcik = false;
    Goster(gdprEkran, false);
    Kayit().SetInt(Anahtarlar::GDPR, 1);
    RizaBildir();
}

void UIKontrol::Optimizasyon() {
    if (eng::Ref<SilahSistem> sistem = eng::FindObjectOfType<SilahSistem>()) {
        sistem->SilahlariBosalt();
    }
}

// --- coins ---

int UIKontrol::Doygun(long long a, long long b) {
    // Adding in 64 bits keeps the sum from overflowing before the clamp: 2147483600 + 100 is held
    // at 2147483647, and 30 - 50 becomes 0.
    return static_cast<int>(std::clamp(a + b, 0LL, static_cast<long long>(INT_MAX)));
}

int UIKontrol::Bakiye() {
    return std::max(0, Kayit().GetInt(Anahtarlar::Para));
}

void UIKontrol::ParaGoster(int deger) {
    if (paraText) paraText->text = std::to_string(deger);
}

void UIKontrol::ParaYazdir(int artisMiktari) {
    const int yeni = Doygun(Bakiye(), artisMiktari);
    Kayit().SetInt(Anahtarlar::Para, yeni);
    ParaGoster(yeni);
}

void UIKontrol::ParaYazdirAnim(int paraArtisMiktari) {
    StartSequence(ParaSayac(paraArtisMiktari, 1.0f, +1));
}

void UIKontrol::SandikParaYazdirAnim(int paraArtisMiktari) {
    StartSequence(ParaSayac(paraArtisMiktari, 2.0f, +1));
}

void UIKontrol::EksiParaYazdirAnim(int paraArtisMiktari) {
    StartSequence(ParaSayac(paraArtisMiktari, 1.0f, -1));
}

// The full change is stored before the first step, so a reload during the count loses no coins;
// the loop only animates the text in steps of 10. From a balance of 100, adding 250 over 1 second
// takes 25 steps of 0.04 seconds, showing 110, 120 and so on up to 350. A yon of -1 counts down in
// the same way.
eng::Sequence UIKontrol::ParaSayac(int miktar, float toplamSure, int yon) {
    const int n = static_cast<int>(static_cast<float>(miktar) / 10.0f);
    // An amount below 10 gives n = 0, and the test avoids dividing by it.
    const float t = n > 0 ? toplamSure / static_cast<float>(n) : 0.0f;
    const int b = Bakiye();
    Kayit().SetInt(Anahtarlar::Para, Doygun(b, static_cast<long long>(yon) * miktar));
    for (int i = 0; i < n; ++i) {
        ParaGoster(Doygun(b, static_cast<long long>(yon) * 10LL * (i + 1)));
        Ses::ArayuzCal(ses::kPara, 0.6f);
        co_await eng::WaitSeconds{t};
    }
}

// Display only; Devam does the paying. For 12 enemies in 1 second it shows +5, +10 up to +60,
// about 0.083 seconds apart, with the coin sound on odd steps, six times in all. Zero enemies
// return before the division and leave the "+0" set by the win screen.
eng::Sequence UIKontrol::KazancSiraliYazdirAnim(float sure, int miktar, eng::Ref<eng::Text> text) {
    if (miktar <= 0) co_return;
    const float adim = sure / static_cast<float>(miktar);
    for (int i = 1; i <= miktar; ++i) {
        if (text) text->text = Yazi("+", 5 * i, "");
        if (i % 2 == 1) Ses::ArayuzCal(ses::kPara, 0.5f);
        co_await eng::WaitSeconds{adim};
    }
}

// Counts upwards from baslangic without showing the starting value itself: baslangic 40 and miktar
// 20 run from 41% to 60%.
eng::Sequence UIKontrol::BarSiraliYazdirAnim(float sure, int miktar, int baslangic,
                                             eng::Ref<eng::Text> text) {
    if (miktar <= 0) co_return;
    const float adim = sure / static_cast<float>(miktar);
    for (int i = 1; i <= miktar; ++i) {
        if (text) text->text = Yazi("", baslangic + i, "%");
        co_await eng::WaitSeconds{adim};
    }
}

// --- helpers ---

int UIKontrol::Level() {
    return Kayit().GetInt(Anahtarlar::Level);
}

// The fraction is cut off, not rounded: 3 stages passed out of 8 is 37.5 and gives 37. Without a
// progress bar or with no enemies the result is 0, which also avoids the division.
int UIKontrol::Ilerleme() {
    LevelGosterge* lg = LevelGosterge::lg.get();
    if (!lg || lg->mevcutDusmanAdet <= 0) return 0;
    const float oran =
        static_cast<float>(lg->gecilmisAsamaAdet) / static_cast<float>(lg->mevcutDusmanAdet);
    return std::clamp(static_cast<int>(oran * 100.0f), 0, 100);
}

void UIKontrol::Klip(eng::Ref<eng::SceneObject> obje, const std::string& klip) {
    if (!obje) return;
    if (eng::Ref<eng::Animation> anim = obje->GetComponent<eng::Animation>()) {
        UzantiMetotlar::AnimasyonuKesinBaslat(anim, klip);
    }
}

}  // namespace game

namespace game {

// --- other subsystems ---

namespace {

// One line for a step that could not run, naming the step and why.
void Atla(const char* adim, const char* neden) {
    eng::Log::Warning(std::string("UIKontrol: ") + adim + " skipped: " + neden);
}

}  // namespace

std::string UIKontrol::BolumIsim() {
    return BolumUretim::bolumIsim;
}

int UIKontrol::BolumDiff() {
    return BolumUretim::bolumDiff;
}

// The win screen's counter and the coins paid by Devam both use this count, so the shown and the
// stored reward agree.
int UIKontrol::DusmanAdet() {
    // A scene without a level builder (a review scene) counts its progress bar's enemies.
    if (eng::FindObjectOfType<BolumUretim>()) return BolumUretim::dusmanAdet;
    return LevelGosterge::lg ? LevelGosterge::lg->mevcutDusmanAdet : 0;
}

void UIKontrol::KameraYolaCikar() {
    if (eng::Ref<CamJumpKontrol> kontrol = eng::FindObjectOfType<CamJumpKontrol>()) {
        kontrol->CamYeniPosGecDirekt();
    } else {
        Atla("the camera's start", "no stage controller in the scene");
    }
}

void UIKontrol::LevelBaslangicEventi() {
    AnalitikScript::LevelStarted(Level(), BolumIsim(), Kayit().GetInt(Anahtarlar::Count),
                                 BolumDiff());
}

// Keeps a copy of the result before sending it, and the report takes devam and ilerleme from that
// copy, so the two cannot differ. devam is 1 when the player was revived in this level.
void UIKontrol::LevelBitisEventi(const std::string& sonuc, int sure) {
    gonderilenBitis = LevelBitis{sonuc, yenidenDogdu ? 1 : 0, sure, Ilerleme()};
    AnalitikScript::LevelFinished(Level(), BolumIsim(), Kayit().GetInt(Anahtarlar::Count),
                                  BolumDiff(), gonderilenBitis->devam, sonuc, sure,
                                  gonderilenBitis->ilerleme);
}

void UIKontrol::RateUsEventi(int puan) {
    gonderilenPuanlar.push_back(puan);
    AnalitikScript::RateUs(puan);
}

void UIKontrol::ReklamlaDevam(std::function<void()> sonra) {
    ReklamScript::ReklamGoster(std::move(sonra));
}

void UIKontrol::OdulluReklamIste(const std::string& yer, std::function<void()> odul) {
    GameControl* gc = GameControl::gc.get();
    OdulluReklamScript* odullu = gc != nullptr ? gc->odulluReklamScript.get() : nullptr;
    if (odullu == nullptr) {
        // odul is never called in this case, so the revive offer simply runs down to TeklifBitir.
        Atla("the rewarded advert", "no rewarded-advert controller");
        return;
    }
    odullu->OdulluReklam(std::move(odul), yer);
}

void UIKontrol::RizaBildir() {
    eng::AdSdk::Current().SetHasUserConsent(true);
}

void UIKontrol::MarketKur() {
    Market* m = market.get();
    if (m == nullptr) {
        Atla("the shop's set-up", "no shop in the scene");
        return;
    }
    auto& k = Kayit();
    Urun* varsayilan = m->varsayilanSilah.get();
    // A player past the first session with no stored entry for the default weapon gets
    // EskiOyuncuAyari, a first session gets IlkOturumAyari, and anyone else goes through with
    // neither.
    if (!ilkOturum && varsayilan != nullptr && !k.HasKey(varsayilan->N())) {
        m->EskiOyuncuAyari();
    } else if (ilkOturum) {
        m->IlkOturumAyari();
    }
    // Tested after the set-up calls above, so the default weapon is put in use and previewed only
    // when there is still none in use.
    if (!m->kullanilanSilah && varsayilan != nullptr) {
        m->kullanilanSilah = m->varsayilanSilah;
        UrunIslemleri::Kullan(m->varsayilanSilah);
        m->SilahOnizle(m->varsayilanSilah);
    }
    Goster(m->rareBolumu, false);
    Goster(m->epicBolumu, false);
    if (m->commonButon) m->MarketButon(m->commonButon);
    m->FiyatTextlerYazdir();
    m->SatinAlmaButonuKapanmaAyari();
}

void UIKontrol::KesimTrigAyarla(bool acik) {
    // A scene without the hand-held sword has no blade trigger to switch.
    if (eng::Ref<KesimTrig> trig = eng::FindObjectOfType<KesimTrig>(true)) trig->SetEnabled(acik);
}

// Reached at the end of a first offer and at the start of the final lose screen, but not after a
// revive.
void UIKontrol::NoThanksOlmus() {
    if (CamOlumTrig* ct = CamOlumTrig::ct.get()) {
        ct->NoThanksOlmus();
    } else {
        Atla("the fall after the offer", "no death trigger in the scene");
    }
}

void UIKontrol::VideoluRespawn() {
    if (CamOlumTrig* ct = CamOlumTrig::ct.get()) {
        ct->VideoluRespawn();
    } else {
        // Without the trigger there are no enemies to clear: play simply resumes.
        Atla("clearing the stage on continue", "no death trigger in the scene");
        basladi = true;
        // Makes the later finish report carry devam 1, as for any revived player.
        yenidenDogdu = true;
    }
}

}  // namespace game
