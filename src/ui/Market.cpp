/*
 * Runs the shop on top of the stored settings: coins, prices, stock counters and product states
 * are read from the store whenever they are needed. Coin purchases and the common advert both go
 * through ZiplamaBaslat into one sequence, which picks a weapon, books it, updates price and stock
 * and refreshes the buttons. The rare advert only pays coins. `basiliButon` decides which section
 * may sell, and `ziplamaSuruyor_` with the blocker object keeps a second pick from starting during
 * the first.
 */
#include "ui/Market.hpp"

#include <array>
#include <utility>

#include "core/Anahtarlar.hpp"
#include "core/GameControl.hpp"
#include "core/UzantiMetotlar.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Text.hpp"
#include "services/OdulluReklamScript.hpp"
#include "ui/MarketOnarim.hpp"
#include "ui/UIKontrol.hpp"
#include "ui/Urun.hpp"
#include "ui/UrunIslemleri.hpp"

namespace game {

namespace {

eng::StoredSettings& Kayit() {
    return eng::StoredSettings::Instance();
}

// Advert targets of the first six epic products, in shop order.
constexpr std::array<int, 6> kEpicHedefler = {1, 1, 2, 2, 3, 3};

// Expects a non-null tab, which TabGorunum checks first; gives an empty reference when the tab has
// no child.
eng::Ref<eng::Text> TabYazisi(eng::Ref<eng::Transform> tab) {
    auto ilk = tab->GetChild(0);
    if (!ilk) return {};
    return ilk->gameObject()->GetComponent<eng::Text>();
}

void TabGorunum(eng::Ref<eng::Transform> tab, eng::Color arkaPlan, bool tiklanir,
                eng::Color yaziRengi, const char* klip) {
    if (!tab) return;
    if (auto image = tab->gameObject()->GetComponent<eng::Image>()) image->color = arkaPlan;
    if (auto buton = tab->gameObject()->GetComponent<eng::Button>())
        buton->SetInteractable(tiklanir);
    if (auto yazi = TabYazisi(tab)) yazi->color = yaziRengi;
    if (auto anim = tab->gameObject()->GetComponent<eng::Animation>()) anim->Play(klip);
}

void Gizle(eng::Ref<eng::Transform> t) {
    if (t) t->gameObject()->SetActive(false);
}

eng::Ref<eng::Transform> YaziSahibi(eng::Ref<eng::Text> yazi) {
    if (!yazi) return {};
    return yazi->transform()->parent();
}

}  // namespace

void Market::Awake() {
    // The common tab counts as pressed from the start without a MarketButon call, because the
    // common buy paths refuse to run unless `basiliButon` is their tab.
    basiliButon = commonButon;
    acikBolum = commonBolumu;
    MarketOnarim::KayitOnar(*this);
}

void Market::OnDisable() {
    if (ziplamaSuruyor_) ZiplamaYarida("the window closed");
}

// Undoes what a running pick has changed so far: the highlight, the weapon taken out of use and
// the blocker. Coins, price and stock need no undoing, since the sequence touches them only after
// its last wait, and the preview picture still shows the old weapon.
void Market::ZiplamaYarida(const char* neden) {
    ziplamaSuruyor_ = false;
    eng::Log::Info(std::string("Market: random pick stopped (") + neden + "), nothing was bought");
    if (auto v = ziplamaVurgusu_.get()) {
        if (auto outline = v->GetComponent<eng::Outline>()) outline->SetEnabled(false);
    }
    if (auto onceki = ziplamaOncesiSilah_.get()) {
        UrunIslemleri::Kullan(onceki);
        kullanilanSilah = onceki;
    }
    if (auto b = butonBloklayici.get()) b->SetActive(false);
}

void Market::MarketButon(eng::Ref<eng::Transform> buton) {
    // The old tab is released before `basiliButon` is overwritten, as its reference is lost
    // afterwards. The pressed tab is made non-interactable, so it cannot be pressed twice in a
    // row.
    TabGorunum(basiliButon, varsayilanRenk, true, butonTextSeciliRenk, kTabGeriKlip);
    basiliButon = buton;
    TabGorunum(basiliButon, seciliRenk, false, butonTextVarsayilanRenk, kTabBasilmaKlip);

    // A button that matches none of the three tabs leaves `acikBolum` as it was, so the same
    // section is closed and opened again.
    if (auto acik = acikBolum.get()) acik->SetActive(false);
    if (buton && buton == commonButon) {
        acikBolum = commonBolumu;
    } else if (buton && buton == rareButon) {
        acikBolum = rareBolumu;
    } else if (buton && buton == epicButon) {
        acikBolum = epicBolumu;
    }
    if (auto acik = acikBolum.get()) acik->SetActive(true);
}

void Market::FiyatTextlerYazdir() {
    if (auto t = rareFiyatText.get())
        t->text = std::to_string(Kayit().GetInt(Anahtarlar::rareFiyat));
    if (auto t = commonFiyatText.get())
        t->text = std::to_string(Kayit().GetInt(Anahtarlar::commonFiyat));
}

eng::Ref<eng::Transform> Market::CommonAlButon() const {
    return YaziSahibi(commonFiyatText);
}

eng::Ref<eng::Transform> Market::RareAlButon() const {
    return YaziSahibi(rareFiyatText);
}

// Sets the buy buttons from the stored coins, prices and stock, so call it after any of these
// change. A balance equal to the price is enough: 300 coins at a price of 300 leave the button
// open.
void Market::SatinAlmaButonuKapanmaAyari() {
    const int para = Kayit().GetInt(Anahtarlar::Para);
    if (auto buton = CommonAlButon()) {
        if (para < Kayit().GetInt(Anahtarlar::commonFiyat)) {
            RandomKapaliDurum(buton);
        } else {
            RandomAcikDurum(buton);
        }
    }
    // Has to follow the price check above, because RandomAcikDurum reactivates a hidden button and
    // would bring a sold-out one back.
    if (Kayit().GetInt(Anahtarlar::kalanCommon) <= 0) {
        Gizle(commonRandomVideo);
        Gizle(CommonAlButon());
    }
    if (Kayit().GetInt(Anahtarlar::kalanRare) <= 0) {
        Gizle(RareAlButon());
    } else if (auto buton = RareAlButon()) {
        if (para < Kayit().GetInt(Anahtarlar::rareFiyat)) {
            RandomKapaliDurum(buton);
        } else {
            RandomAcikDurum(buton);
        }
    }
    if (Kayit().GetInt(Anahtarlar::kalanEpic) <= 0) {
        if (auto task = epicTask.get()) task->gameObject()->SetActive(false);
    }
}

// Whether the button carries an Animation chooses the sprite: with one it gets the video picture
// and the animation stops, without one the plain picture. RandomAcikDurum mirrors this, so both
// must test the same thing. `buton` must not be null.
void Market::RandomKapaliDurum(eng::Ref<eng::Transform> buton) {
    auto obje = buton->gameObject();
    if (auto b = obje->GetComponent<eng::Button>()) b->SetInteractable(false);
    auto image = obje->GetComponent<eng::Image>();
    if (auto anim = obje->GetComponent<eng::Animation>()) {
        if (image) image->sprite = randomVideoButonKapaliImage;
        anim->SetEnabled(false);
    } else if (image) {
        image->sprite = randomButonKapaliImage;
    }
}

void Market::RandomAcikDurum(eng::Ref<eng::Transform> buton) {
    auto obje = buton->gameObject();
    if (!obje->activeSelf()) obje->SetActive(true);
    if (auto b = obje->GetComponent<eng::Button>()) b->SetInteractable(true);
    auto image = obje->GetComponent<eng::Image>();
    if (auto anim = obje->GetComponent<eng::Animation>()) {
        if (image) image->sprite = randomVideoButonAcikImage;
        anim->SetEnabled(true);
    } else if (image) {
        image->sprite = randomButonAcikImage;
    }
}

// Goes by the in-memory `sahiplik` flag and, unlike TumUrunler, does not ask for hidden products.
// A missing section gives an empty list, which the sequence handles.
std::vector<eng::Ref<Urun>> Market::CommonAdaylari() const {
    std::vector<eng::Ref<Urun>> adaylar;
    if (auto bolum = commonBolumu.get()) {
        for (auto& urun : bolum->GetComponentsInChildren<Urun>()) {
            if (!urun->sahiplik) adaylar.push_back(urun);
        }
    }
    return adaylar;
}

void Market::ZiplamaBaslat(std::vector<eng::Ref<Urun>> adaylar, const char* kalanAnahtar, int fiyat,
                           const char* fiyatAnahtar, int artis) {
    // Two picks at once would overwrite each other's `ziplamaOncesiSilah_` and `ziplamaVurgusu_`,
    // and the weapon to give back would be lost.
    if (ziplamaSuruyor_) {
        eng::Log::Info("Market: a random pick is already running, the second one is ignored");
        return;
    }
    StartSequence(SatinAlinmamisUrunlerArasindaRastgeleZiplama(std::move(adaylar), kalanAnahtar,
                                                               fiyat, fiyatAnahtar, artis));
}

// The price is read once and handed on, so the sum checked here is also the one passed to the
// purchase and the base of the next price.
void Market::RandomCommonAl() {
    const int fiyat = Kayit().GetInt(Anahtarlar::commonFiyat);
    if (Kayit().GetInt(Anahtarlar::Para) < fiyat || basiliButon != commonButon) return;
    ZiplamaBaslat(CommonAdaylari(), Anahtarlar::kalanCommon, fiyat, Anahtarlar::commonFiyat,
                  kCommonFiyatArtisi);
}

void Market::RandomRareAl() {
    const int fiyat = Kayit().GetInt(Anahtarlar::rareFiyat);
    if (Kayit().GetInt(Anahtarlar::Para) < fiyat || basiliButon != rareButon) return;
    std::vector<eng::Ref<Urun>> adaylar;
    // Rare candidates come from `rareList`, not from the section's children, so a weapon missing
    // from that list is never drawn. Empty entries are skipped.
    for (auto& urun : rareList) {
        if (urun && !urun->sahiplik) adaylar.push_back(urun);
    }
    ZiplamaBaslat(std::move(adaylar), Anahtarlar::kalanRare, fiyat, Anahtarlar::rareFiyat,
                  kRareFiyatArtisi);
}

void Market::CommonVideo() {
    auto gc = GameControl::gc;
    if (!gc || !gc->odulluReklamScript) {
        eng::Log::Warning("Market: common advert skipped, no rewarded-advert controller");
        return;
    }
    // The advert answers later, when the window may be gone, so the callback holds a reference it
    // can test instead of a bare `this`.
    eng::Ref<Market> ben(this);
    gc->odulluReklamScript->OdulluReklam(
        [ben] {
            if (auto m = ben.get()) m->CommonReklamSonuc();
        },
        "common");
}

void Market::CommonReklamSonuc() {
    // The tab is checked when the advert ends, as it may have changed meanwhile. Price 0 and step
    // 0 make the pick free and leave the stored price alone, so the price key is not used.
    if (basiliButon != commonButon) return;
    ZiplamaBaslat(CommonAdaylari(), Anahtarlar::kalanCommon, 0, "", 0);
}

void Market::RareVideo() {
    auto gc = GameControl::gc;
    if (!gc || !gc->odulluReklamScript) {
        eng::Log::Warning("Market: coin advert skipped, no rewarded-advert controller");
        return;
    }
    eng::Ref<Market> ben(this);
    gc->odulluReklamScript->OdulluReklam(
        [ben] {
            if (auto m = ben.get()) m->RareReklamSonuc();
        },
        "money_200");
}

void Market::RareReklamSonuc() {
    if (auto ui = UIKontrol::ui.get()) {
        ui->ParaYazdirAnim(kRareReklamParasi);
    } else {
        // The reward is owed whether or not the counters are there to show it.
        eng::Log::Warning("Market: no screen controller, the advert's coins are added directly");
        Kayit().SetInt(Anahtarlar::Para, Kayit().GetInt(Anahtarlar::Para) + kRareReklamParasi);
    }
    // Comes after the payment so that the buttons are judged by the new balance: on the direct
    // path 100 coins become 300, which may now cover a price.
    SatinAlmaButonuKapanmaAyari();
}

void Market::UrunEtkilesim(eng::Ref<Urun> urun) {
    // Stored state 1 is owned but not in use. Unowned products (0) and the one already in use (2)
    // ignore the tap.
    if (urun && urun->KayitliDurum() == 1) KontrolluUrunKullan(urun);
}

// Takes the old weapon out of use before the new one goes in, so two are not in use together.
// `urun` must not be null.
void Market::KontrolluUrunKullan(eng::Ref<Urun> urun) {
    if (auto eski = kullanilanSilah.get()) UrunIslemleri::KullanimdanCikar(eski);
    UrunIslemleri::Kullan(urun);
    SilahOnizle(urun);
    kullanilanSilah = urun;
}

void Market::SilahOnizle(eng::Ref<Urun> urun) {
    if (auto onizleme = silahOnilzeme.get()) onizleme->sprite = urun->resim;
}

// Takes its list and strings by value because a coroutine outlives the call that started it:
// references to the caller's data would dangle after the first wait.
eng::Sequence Market::SatinAlinmamisUrunlerArasindaRastgeleZiplama(
    std::vector<eng::Ref<Urun>> adaylar, std::string pPrefKalanNe, int fiyat,
    std::string playPrefFiyat, int fiyatNeKadarArtacak) {
    ziplamaSuruyor_ = true;
    if (auto b = butonBloklayici.get()) b->SetActive(true);
    std::erase_if(adaylar, [](const eng::Ref<Urun>& u) { return !u; });

    // Leaves before the weapon in use is touched, so with nothing to sell only the buttons are
    // refreshed and the blocker is lifted again.
    if (adaylar.empty()) {
        SatinAlmaButonuKapanmaAyari();
        if (auto b = butonBloklayici.get()) b->SetActive(false);
        ziplamaSuruyor_ = false;
        co_return;
    }

    float t = kZiplamaAdimi;
    ziplamaOncesiSilah_ = kullanilanSilah;
    if (auto eski = kullanilanSilah.get()) UrunIslemleri::KullanimdanCikar(eski);

    eng::Ref<Urun> secilen = adaylar.front();
    // A single candidate is bought at once, with no highlight and no wait.
    if (adaylar.size() > 1) {
        for (int i = 0; i < kZiplamaCekilis; ++i) {
            secilen = UzantiMetotlar::RastgeleElemanSec(adaylar);
            auto vurgu = secilen->GetComponent<eng::Outline>();
            if (vurgu) vurgu->SetEnabled(true);
            ziplamaVurgusu_ = secilen;
            // Draws 0 to 9 wait 0.08 s each, draw 10 waits 0.16 s and draw 11 0.32 s, about 1.28 s
            // in all. The last draw, 12, does not wait and is the one that counts.
            if (i <= kZiplamaCekilis - 2) co_await eng::WaitSeconds{t};
            if (i >= 9) t *= 2.0f;
            // Fetched again because the highlighted object may have gone during the wait.
            if (auto v = vurgu.get()) v->SetEnabled(false);
            ziplamaVurgusu_ = {};
        }
    }

    if (!secilen) {
        ZiplamaYarida("the picked product went away");
        co_return;
    }
    // Nothing is booked before this point, and no wait follows it, so a purchase is either not
    // begun or carried through in one go.
    UrunIslemleri::SatinAl(secilen, fiyat);
    UrunIslemleri::Kullan(secilen);
    SilahOnizle(secilen);
    kullanilanSilah = secilen;

    if (fiyatNeKadarArtacak != 0) {
        // The next price builds on the one paid: 300 with a step of 50 becomes 350. Advert picks
        // pass step 0 and skip this.
        const int yeniFiyat = fiyat + fiyatNeKadarArtacak;
        Kayit().SetInt(playPrefFiyat, yeniFiyat);
        auto etiket = playPrefFiyat == Anahtarlar::commonFiyat ? commonFiyatText : rareFiyatText;
        if (auto e = etiket.get()) e->text = std::to_string(yeniFiyat);
    }
    Kayit().SetInt(pPrefKalanNe, Kayit().GetInt(pPrefKalanNe) - 1);

    // Must come after the price and the counter are stored, since it reads both. The blocker is
    // lifted last, once the buttons are right.
    SatinAlmaButonuKapanmaAyari();
    if (auto b = butonBloklayici.get()) b->SetActive(false);
    ziplamaSuruyor_ = false;
}

void Market::IlkOturumAyari() {
    auto varsayilan = varsayilanSilah.get();
    if (!varsayilan) {
        eng::Log::Error("Market: first-run set-up skipped, no default weapon is set");
        return;
    }
    kullanilanSilah = varsayilanSilah;
    varsayilan->sahiplik = true;
    // This key also tells MarketOnarim that the shop has been set up; until it exists no repair
    // runs.
    Kayit().SetInt(Anahtarlar::Urun(varsayilan->N()), 1);

    Kayit().SetInts({{Anahtarlar::rareFiyat, Anahtarlar::ilkRareFiyat},
                     {Anahtarlar::commonFiyat, Anahtarlar::ilkCommonFiyat},
                     {Anahtarlar::kalanCommon, Anahtarlar::ilkKalanCommon},
                     {Anahtarlar::kalanRare, Anahtarlar::ilkKalanRare},
                     {Anahtarlar::kalanEpic, Anahtarlar::ilkKalanEpic}});

    // Reads the prices back from the store, so it has to follow the SetInts call.
    FiyatTextlerYazdir();
    UrunIslemleri::SahiplikDurumu(varsayilanSilah);
    UrunIslemleri::Kullan(varsayilanSilah);
    SilahOnizle(varsayilanSilah);

    if (auto ui = UIKontrol::ui.get()) {
        const auto& epicler = ui->epicUrunList;
        // Stops at the shorter of the two lists. Products 0 and 1 get target 1, products 2 and 3
        // get 2, and products 4 and 5 get 3.
        for (std::size_t i = 0; i < kEpicHedefler.size() && i < epicler.size(); ++i) {
            if (auto urun = epicler[i].get()) {
                Kayit().SetInt(Anahtarlar::HedefReklam(urun->N()), kEpicHedefler[i]);
            }
        }
    } else {
        eng::Log::Warning("Market: no screen controller, epic advert targets not written");
    }
    UIKontrol::YenidenBaslat();
}

void Market::EskiOyuncuAyari() {
    // Runs first because it writes the epic targets: for a product that is also in the reward bar
    // list, the 1 written below then replaces its epic target.
    IlkOturumAyari();
    auto ui = UIKontrol::ui.get();
    if (!ui) return;
    const int level = Kayit().GetInt(Anahtarlar::Level);
    for (auto& ref : ui->barUrunList) {
        auto urun = ref.get();
        // Only products whose level is already passed get an advert button: at stored level 10 one
        // set for 9 does, one set for 10 does not.
        if (!urun || urun->acilacakLevel >= level) continue;
        urun->SonradanReklamButonuAc();
        Kayit().SetInt(Anahtarlar::HedefReklam(urun->N()), 1);
    }
}

std::vector<eng::Ref<Urun>> Market::TumUrunler() const {
    std::vector<eng::Ref<Urun>> hepsi;
    for (auto bolum : {commonBolumu, rareBolumu, epicBolumu}) {
        if (auto b = bolum.get()) {
            // Hidden products are asked for because MarketButon closes the section it leaves, and
            // repairs must still reach the weapons there.
            for (auto& urun : b->GetComponentsInChildren<Urun>(true))
                hepsi.push_back(urun);
        }
    }
    return hepsi;
}

}  // namespace game
