#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Animation;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class Urun;

// The shop window: three sections (common, rare, epic) behind three tabs. Common and rare
// weapons are bought for coins as a random pick among the section's unowned weapons, shown by a
// highlight that jumps between the candidates and slows down; each coin purchase raises the
// section's price. Epic weapons are unlocked by adverts on their own buttons or by the reward
// bar. Tapping an owned weapon puts it in use.
class Market : public eng::Component {
public:
    static constexpr const char* kTabBasilmaKlip = "MarketButonBasilma";
    static constexpr const char* kTabGeriKlip = "MarketButonBasilmaGeri";
    static constexpr float kZiplamaAdimi = 0.08f;  // first wait of the random pick
    static constexpr int kZiplamaCekilis = 13;
    static constexpr int kCommonFiyatArtisi = 50;
    static constexpr int kRareFiyatArtisi = 150;
    static constexpr int kRareReklamParasi = 200;

    // Tabs: an Image, a Button, an Animation and a first child with a Text.
    eng::Ref<eng::Transform> commonButon, rareButon, epicButon;
    eng::Ref<eng::SceneObject> commonBolumu, rareBolumu, epicBolumu;
    eng::Ref<eng::Transform> basiliButon;
    eng::Ref<eng::SceneObject> acikBolum;
    eng::Ref<Urun> kullanilanSilah;
    eng::Ref<Urun> varsayilanSilah;
    eng::Ref<eng::SceneObject> butonBloklayici;
    eng::Color varsayilanRenk{1.0f}, seciliRenk{1.0f};
    eng::Color butonTextSeciliRenk{1.0f}, butonTextVarsayilanRenk{1.0f};
    std::shared_ptr<eng::Sprite> randomButonKapaliImage, randomButonAcikImage;
    std::shared_ptr<eng::Sprite> randomVideoButonKapaliImage, randomVideoButonAcikImage;
    eng::Ref<eng::Text> commonFiyatText, rareFiyatText;  // each one's parent is the buy button
    eng::Ref<eng::Transform> commonRandomVideo;
    eng::Ref<eng::Transform> rareRandomVideo;
    eng::Ref<eng::Animation> epicTask;
    eng::Ref<eng::Image> silahOnilzeme;
    std::vector<eng::Ref<Urun>> rareList;

    void Awake() override;
    // A pick cut short by the window going away gives the weapon in use back and lifts the
    // blocker, so the shop never reopens stuck.
    void OnDisable() override;

    void MarketButon(eng::Ref<eng::Transform> buton);
    void FiyatTextlerYazdir();
    void SatinAlmaButonuKapanmaAyari();
    void RandomKapaliDurum(eng::Ref<eng::Transform> buton);
    void RandomAcikDurum(eng::Ref<eng::Transform> buton);
    void RandomCommonAl();
    void RandomRareAl();
    void CommonVideo();
    void CommonReklamSonuc();
    void RareVideo();
    void RareReklamSonuc();
    void UrunEtkilesim(eng::Ref<Urun> urun);
    void KontrolluUrunKullan(eng::Ref<Urun> urun);
    void SilahOnizle(eng::Ref<Urun> urun);
    eng::Sequence SatinAlinmamisUrunlerArasindaRastgeleZiplama(std::vector<eng::Ref<Urun>> adaylar,
                                                               std::string pPrefKalanNe, int fiyat,
                                                               std::string playPrefFiyat,
                                                               int fiyatNeKadarArtacak);
    void IlkOturumAyari();
    void EskiOyuncuAyari();

    // Every product of the three sections, hidden ones included, in hierarchy order.
    std::vector<eng::Ref<Urun>> TumUrunler() const;
    // True while a random pick runs.
    bool ZiplamaSuruyor() const { return ziplamaSuruyor_; }

private:
    std::vector<eng::Ref<Urun>> CommonAdaylari() const;
    void ZiplamaBaslat(std::vector<eng::Ref<Urun>> adaylar, const char* kalanAnahtar, int fiyat,
                       const char* fiyatAnahtar, int artis);
    eng::Ref<eng::Transform> CommonAlButon() const;
    eng::Ref<eng::Transform> RareAlButon() const;
    void ZiplamaYarida(const char* neden);

    bool ziplamaSuruyor_ = false;
    eng::Ref<Urun> ziplamaOncesiSilah_;  // in use when the running pick began
    eng::Ref<Urun> ziplamaVurgusu_;      // the candidate lit at the moment
};

}  // namespace game
