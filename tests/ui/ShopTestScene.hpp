/*
 * Builds a bare shop window for tests, with a Market component wired to plain objects. Kur creates
 * the whole tree under an inactive root and leaves it hidden; Ac then activates it, which is when
 * the products read their stored state. The helpers each build one piece and hand back the
 * reference that the Market or the product lists need. Tests fill the store first, then call Kur
 * inside a scene load, then Ac.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/Urun.hpp"

namespace shop_test {

// A shop window built the way the game's is wired, without its looks: a window object (created
// inactive, so products read the store when it is first shown) holding the Market, three
// sections with a product container each (named like the rarity), buy buttons with price texts,
// advert buttons and a blocker. Products are named after their weapon.
struct ShopScene {
    eng::Ref<eng::SceneObject> pencere;
    eng::Ref<game::Market> market;
    // The index order is the creation order in Kur, and tests pick products by it: common[1] is
    // Boru, epic[2] is Mace, epic[7] is Balik. The default weapon is not in common.
    std::vector<eng::Ref<game::Urun>> common, rare, epic;
    eng::Ref<game::Urun> varsayilan;

    static eng::Ref<eng::Transform> Tab(const std::string& ad, eng::Ref<eng::Transform> parent) {
        auto t = eng::SceneObject::Create(ad, parent);
        t->AddComponent<eng::Image>();
        t->AddComponent<eng::Button>();
        t->AddComponent<eng::Animation>();
        eng::SceneObject::Create("Yazi", t->transform())->AddComponent<eng::Text>();
        return t->transform();
    }

    // The market member must be set before this is called, since each product is handed it here.
    // The fields filled in after AddComponent are in place in time because the window is still
    // inactive.
    eng::Ref<game::Urun> Urun(game::TumSilahlar silah, eng::Ref<eng::Transform> kap,
                              bool reklamli) {
        auto o = eng::SceneObject::Create(game::SilahAdi(silah), kap);
        o->AddComponent<eng::Image>()->color = eng::Color(0.3f, 0.3f, 0.3f, 1.0f);
        o->AddComponent<eng::Button>();
        o->AddComponent<eng::Outline>()->SetEnabled(false);
        o->AddComponent<eng::Animation>();
        // Must stay the first child: the tests find the picture with GetChild(0).
        eng::SceneObject::Create("Resim", o->transform())->AddComponent<eng::Image>();
        auto u = o->AddComponent<game::Urun>();
        u->silah = silah;
        u->market = market;
        u->resim = eng::Sprite::Create(game::SilahAdi(silah), 4, 4, eng::Color(1.0f));
        // Without an advert button reklamAdetText is left unset, so only the epic products can be
        // asked about their counter.
        if (reklamli) {
            auto b = eng::SceneObject::Create("ReklamButon", o->transform());
            u->reklamAdetText =
                eng::SceneObject::Create("Sayac", b->transform())->AddComponent<eng::Text>();
        }
        eng::Ref<game::Urun> ref = u;
        // A click goes through the Market rather than straight to the product. The ref is tested
        // at click time, so an empty one makes the click do nothing.
        o->GetComponent<eng::Button>()->onClick().AddListener([ref] {
            if (auto x = ref.get()) x->market->UrunEtkilesim(ref);
        });
        return u;
    }

    // Returns the section and hands the product container back through kap. For "rare" it makes
    // "rareBolumu" with a child "rare", which becomes the products' parent.
    eng::Ref<eng::SceneObject> Bolum(const std::string& ad, eng::Ref<eng::Transform> kok,
                                     eng::Ref<eng::Transform>& kap) {
        auto b = eng::SceneObject::Create(ad + "Bolumu", kok);
        kap = eng::SceneObject::Create(ad, b->transform())->transform();
        return b;
    }

    // Returns the price text, not the button; the button is the text's parent.
    eng::Ref<eng::Text> AlButon(eng::Ref<eng::SceneObject> bolum) {
        auto b = eng::SceneObject::Create("Al", bolum->transform());
        b->AddComponent<eng::Image>();
        b->AddComponent<eng::Button>();
        return eng::SceneObject::Create("Fiyat", b->transform())->AddComponent<eng::Text>();
    }

    // Builds it in the current scene; the window stays hidden.
    void Kur() {
        pencere = eng::SceneObject::Create("Market");
        // Comes before any component or child is added, so that nothing under the window wakes
        // until Ac.
        pencere->SetActive(false);
        auto kok = pencere->transform();
        market = pencere->AddComponent<game::Market>();
        market->commonButon = Tab("CommonTab", kok);
        market->rareButon = Tab("RareTab", kok);
        market->epicButon = Tab("EpicTab", kok);
        eng::Ref<eng::Transform> commonKap, rareKap, epicKap;
        market->commonBolumu = Bolum("common", kok, commonKap);
        market->rareBolumu = Bolum("rare", kok, rareKap);
        market->epicBolumu = Bolum("epic", kok, epicKap);
        market->commonFiyatText = AlButon(market->commonBolumu);
        market->rareFiyatText = AlButon(market->rareBolumu);
        market->commonRandomVideo =
            eng::SceneObject::Create("CommonVideo", market->commonBolumu->transform())->transform();
        market->rareRandomVideo =
            eng::SceneObject::Create("RareVideo", market->rareBolumu->transform())->transform();
        auto task = eng::SceneObject::Create("EpicTask", market->epicButon);
        market->epicTask = task->AddComponent<eng::Animation>();
        market->butonBloklayici = eng::SceneObject::Create("Bloklayici", kok);
        market->butonBloklayici->SetActive(false);
        market->silahOnilzeme =
            eng::SceneObject::Create("Onizleme", kok)->AddComponent<eng::Image>();
        market->randomButonAcikImage = eng::Sprite::Create("acik", 2, 2);
        market->randomButonKapaliImage = eng::Sprite::Create("kapali", 2, 2);

        using game::TumSilahlar;
        // Kept out of common, so that list has 8 entries, the same as the common stock of a set-up
        // store where only the default weapon is owned.
        varsayilan = Urun(TumSilahlar::Katana, commonKap, false);
        market->varsayilanSilah = varsayilan;
        for (auto s :
             {TumSilahlar::Machete, TumSilahlar::Boru, TumSilahlar::Beyzbol, TumSilahlar::Golf,
              TumSilahlar::Agac, TumSilahlar::Havuc, TumSilahlar::Baget, TumSilahlar::Kalem})
            common.push_back(Urun(s, commonKap, false));
        for (auto s : {TumSilahlar::Dadao, TumSilahlar::Scimitar, TumSilahlar::Suvari,
                       TumSilahlar::Sword, TumSilahlar::Yatagan, TumSilahlar::Kargi})
            rare.push_back(Urun(s, rareKap, false));
        market->rareList = rare;
        for (auto s :
             {TumSilahlar::Khopesh, TumSilahlar::Leonidas, TumSilahlar::Mace, TumSilahlar::Naginata,
              TumSilahlar::Trident, TumSilahlar::Dark, TumSilahlar::Orak, TumSilahlar::Balik,
              TumSilahlar::Gitar, TumSilahlar::Semsiye, TumSilahlar::Tabela, TumSilahlar::Lamba})
            epic.push_back(Urun(s, epicKap, true));
    }

    // What the start screen does at its first frame: show the window so the products wake.
    void Ac() { pencere->SetActive(true); }

    static eng::StoredSettings& kayit() { return eng::StoredSettings::Instance(); }
    // Reads the product's stored state afresh; the tests expect 1 for owned and 2 for in use.
    static int N(const eng::Ref<game::Urun>& u) { return kayit().GetInt(u->N()); }
};

}  // namespace shop_test
