#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class Market;
class Urun;

// The screen controller of the level scene: start, win and lose screens, continue and retry,
// the shop window's frame, the rate-us window, the privacy notice, the coin counters and the
// reward bar.
class UIKontrol : public eng::Component {
public:
    static eng::Ref<UIKontrol> ui;
    static bool basladi;      // the player may play
    static bool ilkOturum;    // first run of this installation
    static float ekranOrani;  // interface scale: screen height / reference height

    // The level-finish report as it was sent (result "win" or "lose").
    struct LevelBitis {
        std::string sonuc;
        int devam = 0;
        int sure = 0;
        int ilerleme = 0;
    };

    // --- screen flow ---
    eng::Ref<eng::SceneObject> baslaButon, devamButon, retryButon;
    eng::Ref<eng::SceneObject> gameoverBanner, gamewinBanner, winLosePanel;
    eng::Ref<eng::SceneObject> finger;
    eng::Ref<eng::SceneObject> gdprEkran, privacyText;
    bool eventYollandi = false;
    bool yenidenDogdu = false;
    float baslangicZamani = 0.0f;
    float ikincilBaslangicZamani = 0.0f;
    float oturumSuresi = 0.0f;
    eng::Ref<eng::SceneObject> marketObje, marketAcButon, marketKapaButon, marketArkaplan;
    eng::Ref<eng::SceneObject> paraObje;
    eng::Ref<eng::SceneObject> marketAcButonUnlemi;
    eng::Ref<eng::SceneObject> sesButon;  // the sound switch, shown with the shop button
    eng::Ref<Market> market;
    eng::Ref<eng::SceneObject> rateUsObje;
    eng::Ref<eng::Transform> yildizKonteyner;
    std::shared_ptr<eng::Sprite> kapaliYildiz, acikYildiz;
    int seciliYildizAdet = 0;
    eng::Ref<eng::SceneObject> butonBloklayici;  // swallows taps behind the rate-us window
    eng::Ref<eng::SceneObject> powerUpObje;
    eng::Ref<eng::SceneObject> uzgunKizObje, loseCember;
    eng::Ref<eng::SceneObject> loseContinueObje, noThanksObje;
    float yuk = 2160.0f;
    eng::SequenceHandle coro;
    bool pencereAcik = false;

    // Addresses opened by the rate-us window and the privacy notice (configuration).
    std::string magazaAdresi;
    std::string gizlilikAdresi;

    // --- rewards and counters ---
    eng::Ref<eng::Text> paraText;
    eng::Ref<eng::SceneObject> oldurulenAdamObje;
    eng::Ref<eng::Text> oldurulenAdamMiktari;
    eng::Ref<eng::SceneObject> kazancObje;
    eng::Ref<eng::Text> kazancText;
    float kazancDolmaSuresi = 1.0f;
    eng::Ref<eng::Text> gameWinBannerText;
    eng::Ref<eng::SceneObject> getItObje, loseItObje;
    eng::Ref<eng::SceneObject> barObje;
    eng::Ref<eng::RectTransform> barItemFill;
    eng::Ref<eng::Image> barItemImage;
    eng::Ref<eng::Text> barItemYuzdeText;
    float barDolmaSuresi = 10.0f;
    eng::Ref<eng::SceneObject> barItemOnizlemeObje;
    eng::Ref<eng::Image> barItemOnizlemeImage;
    eng::Ref<eng::SceneObject> moneyChestText;
    // Epic products in shop order (the shop's set-up gives the first six their advert targets)
    // and the six reward-bar products in the order they are earned.
    std::vector<eng::Ref<Urun>> epicUrunList;
    std::vector<eng::Ref<Urun>> barUrunList;

    // The last level-finish report of this level, if one was sent.
    std::optional<LevelBitis> gonderilenBitis;
    // The rate-us reports of this scene, in order.
    std::vector<int> gonderilenPuanlar;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Screen flow.
    void TumOgelerinBoyutunuDuzenle();
    void Basla();
    void WinDuzeni();
    void WinDuzendenOnceReklamSureli();
    void WinDuzendenOnceReklam();
    void Devam(bool reklamli);
    void LoseDuzeni();
    void LoseContinueButon();
    void LoseContinueIslem();
    void NoThanksButon();
    void YenidenBaslamadanReklamGoster();
    void YenidenBasla();
    void MarketAyari();
    void MarketAc();
    void MarketKapat();
    void RateUsAcmaKontrol();
    void YildizBas(int yildizNo);
    void RateUs();
    void RateUsKapa(bool yildiz);
    void GDPR_Ac();
    void GDPR_UrlGit();
    void GDPR_Accept();
    void Optimizasyon();

    // Rewards and counters.
    void ParaYazdir(int artisMiktari);
    void ParaYazdirAnim(int paraArtisMiktari);
    void SandikParaYazdirAnim(int paraArtisMiktari);
    void EksiParaYazdirAnim(int paraArtisMiktari);
    eng::Sequence KazancSiraliYazdirAnim(float sure, int miktar, eng::Ref<eng::Text> text);
    Urun* BarItemCikti() const;
    void BarAyar(Urun& urun);
    void BarItemDoldur(Urun& urun);
    eng::Sequence BarItemiAcAnim();
    void GetItButon();
    void BarItemAlindi();
    // The product the bar is filling towards, once BarAyar has run.
    const eng::Ref<Urun>& barAlinacakUrunu() const { return barAlinacakUrun; }
    eng::Sequence BarSiraliYazdirAnim(float sure, int miktar, int baslangic,
                                      eng::Ref<eng::Text> text);

    // YenidenBasla through the instance when there is one, else the same steps directly: a
    // restart asked for before the controller exists must still happen.
    static void YenidenBaslat();

    // The balance as the counters use it: a stored value below zero counts as zero.
    static int Bakiye();
    // a + b kept inside [0, the largest 32-bit integer].
    static int Doygun(long long a, long long b);
    // The level-finish progress of the current level, in whole percent.
    static int Ilerleme();
    // The level to play, as stored.
    static int Level();

    bool yenidenYukleniyor() const { return yenidenYukleniyor_; }
    bool loseTeklifiAcik() const { return teklifAcik_; }

private:
    eng::Sequence WinDuzenAnim();
    eng::Sequence LoseDuzeniAnim();
    eng::Sequence NoThanksAnim();
    eng::Sequence IkincilLoseDuzeniAnim();
    eng::Sequence ParaSayac(int miktar, float toplamSure, int yon);

    void LevelBitisEventi(const std::string& sonuc, int sure);
    void RateUsEventi(int puan);
    void ReklamlaDevam(std::function<void()> sonra);
    void KesimTrigAyarla(bool acik);
    void KameraYolaCikar();
    void LevelBaslangicEventi();
    void OdulluReklamIste(const std::string& yer, std::function<void()> odul);
    void RizaBildir();
    void MarketKur();
    void NoThanksOlmus();
    void VideoluRespawn();
    void TeklifBitir();
    void Klip(eng::Ref<eng::SceneObject> obje, const std::string& klip);
    void ParaGoster(int deger);
    void LoseBannerYaz();
    static int DusmanAdet();
    static std::string BolumIsim();
    static int BolumDiff();

    // The level-to-go of a bar product: the bar is used while 0..4 levels remain.
    static bool BarKullanilir(const Urun& urun, int& kalan);

    eng::Ref<Urun> barAlinacakUrun;
    bool baslaBasildi_ = false;
    bool devamEdildi_ = false;
    bool teklifAcik_ = false;
    bool retryBasildi_ = false;
    bool yenidenYukleniyor_ = false;
};

}  // namespace game
