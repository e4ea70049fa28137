#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.hpp"
#include "ui/TumSilahlar.hpp"

namespace eng {
class Sprite;
class Text;
}  // namespace eng

namespace game {

class Market;

// One weapon of the shop: a product button that keeps in the stored settings whether it is
// owned and in use (its object name N is the key), and for advert-unlockable products how many
// rewarded adverts have been watched towards it.
//
// The object carries a Button, an Image (the background), an Outline (the highlight) and an
// Animation with "UrunSpawn"; its first child's Image shows the weapon picture. The parent
// object's name is the product's rarity label.
class Urun : public eng::Component {
public:
    static constexpr const char* kSpawnKlip = "UrunSpawn";
    static constexpr float kSpawnAraligi = 0.05f;

    bool sahiplik = false;
    bool kullanim = false;
    std::shared_ptr<eng::Sprite> resim;
    eng::Ref<Market> market;
    TumSilahlar silah = TumSilahlar::Katana;
    int acilacakLevel = 0;
    std::shared_ptr<eng::Sprite> barResim;
    int reklamAdet = 0;
    eng::Ref<eng::Text> reklamAdetText;  // none: the product cannot be unlocked by adverts
    int izlenmisReklamAdet = 0;

    void Awake() override;
    void OnEnable() override;

    void SpawnAnim();
    void SkinAyarla();
    void ResimDegis();
    void ReklamButon();
    void ReklamIzlendi();
    void BarItemAlindi();
    void SonradanReklamButonuAc();

    // The key N of this product.
    const std::string& N() const { return name(); }
    // The stored value N read as a state: 0, 1 or 2 (anything else was repaired by the shop).
    int KayitliDurum() const;

private:
    // The advert-unlock button: the counter text's parent object.
    eng::Ref<eng::SceneObject> ReklamButonObjesi() const;
    void SayacYaz();
    // Steps 1-3 shared by both advert paths; true when the product is now unlocked.
    bool ReklamSay();
};

}  // namespace game
