/*
 * Follows a stroke through its three stages: objects are collected while the wedge is on, narrowed
 * to targets when it goes off, and cut during the flight or at its end. The HedefToplama and
 * HedefSecimi tests play strokes through HedefSahnesi and then read the lists of MeshKontrol. The
 * VurusSonu tests make no stroke; they fill those lists by hand and call the cutting methods
 * directly. Much of this state is static, so each case builds its own HedefSahnesi, whose
 * constructor clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HedefSahnesi.hpp"
#include "camera/CamJump.hpp"
#include "camera/KameraTakip.hpp"
#include "core/GameControl.hpp"
#include "cutting/KatanaTrigger.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "enemies/VarilBomba.hpp"
#include "enemies/Zirh.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Plane.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using game::KatanaHareket;
using game::MeshKontrol;
using hedeftest::HedefSahnesi;

bool Icerir(const std::vector<Ref<SceneObject>>& liste, const Ref<SceneObject>& o) {
    // Compares the references, not the names.
    return std::find(liste.begin(), liste.end(), o) != liste.end();
}

Ref<SceneObject> Kok(const Ref<SceneObject>& parca) {
    // Only for parts that still hang under an enemy; the result of the search upwards is used
    // unchecked.
    return parca->GetComponentInParent<game::RagdolKontrol>()->gameObject();
}

bool KatanaKuruldu(HedefSahnesi& f) {
    // The tests read this flag as the sign that the throw will cut bodies: it is true for a throw
    // at enemies and false for a throw at a panel or for no throw.
    return f.s.rig.katana->GetComponent<game::KatanaTrigger>()->kesilecek;
}

TEST(HedefToplama, OnlyWhileTheWedgeIsOnAndByTag) {
    // The gang stands behind the camera: the stroke meets only these fixtures.
    Ref<SceneObject> vucut, zirh, panel, varil, etiketsiz, disarida;
    HedefSahnesi f({Vec3(0.0f, 0.0f, -18.0f)}, [&](HedefSahnesi&) {
        const Vec3 b(0.2f);
        vucut = HedefSahnesi::Kutu("vucut", "VucutRigid", Vec3(-1.0f, 1.5f, 3.0f), b);
        zirh = HedefSahnesi::Kutu("zirh", "Zirh", Vec3(-0.5f, 1.5f, 3.0f), b);
        panel = HedefSahnesi::Kutu("panel", "KesimPaneli", Vec3(0.0f, 1.5f, 3.0f), b);
        varil = HedefSahnesi::Kutu("varil", "Varil", Vec3(0.5f, 1.5f, 3.0f), b);
        etiketsiz = HedefSahnesi::Kutu("etiketsiz", "Untagged", Vec3(1.0f, 1.5f, 3.0f), b);
        // Tagged as a body part but one unit above the stroke at y 1.5, so only its position keeps
        // it out.
        disarida = HedefSahnesi::Kutu("disarida", "VucutRigid", Vec3(0.0f, 2.5f, 3.0f), b);
    });
    // Everything has been in the scene for a second by now, so being present is not enough to be
    // collected.
    EXPECT_TRUE(f.mk().kesilecekObjeler.empty());

    f.Kaydir(Vec3(-1.5f, 1.5f, 3.0f), Vec3(1.5f, 1.5f, 3.0f));
    ASSERT_TRUE(f.s.rig.kama->activeSelf());
    // A reference to the live list, which is emptied once the wedge goes off, so these checks come
    // before the wait. The stroke passes all five boxes in its row: body part and armour land
    // here, the panel in etkilesimObjeler, the barrel in patlayacakVaril and the untagged box
    // nowhere.
    const auto& toplanan = f.mk().kesilecekObjeler;
    EXPECT_EQ(toplanan.size(), 2u) << testing::PrintToString(f.Adlar(toplanan));
    EXPECT_TRUE(Icerir(toplanan, vucut));
    EXPECT_TRUE(Icerir(toplanan, zirh));
    EXPECT_EQ(f.Adlar(MeshKontrol::etkilesimObjeler), std::vector<std::string>{"panel"});
    EXPECT_TRUE(MeshKontrol::patlayacakVaril == varil);

    // Off again: the fixture body part hangs under no enemy, so the selection gives up
    // without a throw, says so, and the collected list is dropped.
    eng::Log::ClearCaptured();
    f.SecimBekle();
    // The captured log was cleared just before the wait, so the message stems from this selection.
    EXPECT_TRUE(eng::Log::Contains("MeshKontrol: target selection skipped on 'KesimKamasi'"));
    EXPECT_TRUE(f.mk().kesilecekObjeler.empty());
    // A few more frames, so that a throw starting late would show up too.
    f.host.RunFrames(5);
    EXPECT_FALSE(f.kt().hareket);
    EXPECT_FALSE(KatanaKuruldu(f));

    // A part moved into the old wedge while it is off is not collected.
    disarida->transform()->SetPosition(Vec3(0.2f, 1.5f, 3.0f));
    f.host.RunFrames(10);
    EXPECT_TRUE(f.mk().kesilecekObjeler.empty());
    // The panel from the stroke is still listed: giving up drops the collected parts, not the
    // touched obstacles.
    EXPECT_EQ(MeshKontrol::etkilesimObjeler.size(), 1u);
}

TEST(HedefSecimi, NarrowsToTheNearestEnemyOrToTheStageInMultiCut) {
    for (const bool coklu : {false, true}) {
        SCOPED_TRACE(coklu ? "multi-cut" : "single");
        HedefSahnesi f({Vec3(-0.5f, 0.0f, 2.5f), Vec3(0.6f, 0.0f, 6.0f)});
        // Only the far enemy stays in the current stage's gang.
        f.s.enemies[0]->transform()->SetParent(nullptr, true);
        // The stage's gang is what hangs under ikincilPos, and the near enemy has just been taken
        // out of it. The two rules therefore pick different enemies: the nearest is number 0, the
        // one left in the stage is number 1.
        ASSERT_TRUE(f.s.enemies[1]->transform()->parent() == f.s.rig.camJump->ikincilPos);
        f.mk().cokluKesim = coklu;
        const Ref<SceneObject> beklenen = f.s.enemies[coklu ? 1 : 0];
        const Vec3 yakin = f.Parca(0, "GovdeVeUzuv")->transform()->TransformPoint(Vec3(0, 0.3f, 0));
        const Vec3 uzak = f.Parca(1, "GovdeVeUzuv")->transform()->TransformPoint(Vec3(0, 0.3f, 0));
        const Vec3 hiza = eng::math::Normalized(uzak - yakin);
        const Vec3 kurulum = f.kt().kurulumHizlari();

        // The stroke runs through both torsos and 0.6 past each, so the wedge meets both enemies.
        // With torsos straight above their feet the direction is (1.1, 0, 3.5) / 3.67, about
        // (0.30, 0, 0.95), so the stroke goes from about x -0.68, z 1.93 to x 0.78, z 6.57.
        f.Kaydir(yakin - 0.6f * hiza, uzak + 0.6f * hiza);
        f.SecimBekle();

        // Tells that the wedge met more than one enemy, so it is true in both modes although the
        // parts of only one enemy are kept.
        EXPECT_TRUE(f.mk().cokluAdam);
        // Without this an empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(MeshKontrol::bunlarKesilecek.empty());
        for (const auto& o : MeshKontrol::bunlarKesilecek) {
            EXPECT_TRUE(Kok(o) == beklenen) << o->name();
        }
        EXPECT_TRUE(f.mk().Babalar.empty());
        EXPECT_FALSE(MeshKontrol::engelVarMi);
        EXPECT_TRUE(f.kt().hareket);
        EXPECT_EQ(f.kt().hizlar(), kurulum) << "a throw at enemies keeps full speed and dashes";
        EXPECT_TRUE(KatanaKuruldu(f));
        // Several enemies in multi-cut mode keep the old flight list.
        EXPECT_EQ(f.mk().urunler.size(), coklu ? 0u : MeshKontrol::bunlarKesilecek.size());
    }
}

TEST(HedefSecimi, PanelOnTheWayToTheEnemyTakesTheThrow) {
    struct Durum {
        const char* ad;
        bool kamada;  // the wedge itself touches the panel
    };
    for (const Durum d : {Durum{"panel in the wedge", true}, Durum{"panel only on a ray", false}}) {
        SCOPED_TRACE(d.ad);
        HedefSahnesi f({Vec3(0.0f, 0.0f, 4.0f)});
        const Vec3 C = f.Kamera();
        const Vec3 T = f.Parca(0, "GovdeVeUzuv")->transform()->TransformPoint(Vec3(0, 0.3f, 0));
        const Vec3 a = T - Vec3(0.8f, 0.0f, 0.0f);
        const Vec3 b = T + Vec3(0.8f, 0.0f, 0.0f);
        // The plane through the stroke and the camera holds every point that the stroke covers on
        // screen, so the distance to it tells how far the panel lies off the cut.
        const eng::Plane kesim(a, b, C);
        // In the wedge: halfway to the torso. Off it: halfway to the torso bone's origin,
        // which lies below the stroke, small enough to miss the wedge.
        const Vec3 hedef = d.kamada ? T : f.Parca(0, "GovdeVeUzuv")->transform()->position();
        const Vec3 konum = C + 0.5f * (hedef - C);
        const Vec3 boyut = d.kamada ? Vec3(0.8f, 0.5f, 0.05f) : Vec3(0.3f, 0.06f, 0.05f);
        if (!d.kamada) {
            // The torso point is 0.3 above the bone's origin, so halfway to the camera the panel's
            // centre lies about 0.15 below the plane. The panel is only 0.03 high on either side
            // of its centre, so a distance above 0.08 leaves a gap of about 0.05 between its top
            // and the plane.
            ASSERT_GT(std::abs(kesim.GetDistanceToPoint(konum)), 0.08f);
        }
        // Added after the settling second, hence the two frames that follow before the stroke.
        HedefSahnesi::Kutu("panel", "KesimPaneli", konum, boyut, true);
        f.host.RunFrames(2);
        const Vec3 kurulum = f.kt().kurulumHizlari();

        f.Kaydir(a, b);
        f.SecimBekle();
        EXPECT_TRUE(MeshKontrol::engelVarMi);
        EXPECT_FALSE(KatanaKuruldu(f));
        if (!d.kamada) {
            EXPECT_FALSE(f.kt().hareket) << "an obstacle the wedge did not touch: no throw";
            EXPECT_TRUE(MeshKontrol::bunlarKesilecek.empty());
            continue;
        }
        ASSERT_TRUE(f.kt().hareket);
        // Only the first two components are quartered: a setup of (8, 4, 2) would give (2, 1, 2).
        EXPECT_EQ(f.kt().hizlar(), Vec3(kurulum.x * 0.25f, kurulum.y * 0.25f, kurulum.z));
        // Only the distance from the camera is compared, because KatanaHedefKonum is the first of
        // the stroke's two points and lies to the side of the panel, at the same range.
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum - C), glm::length(konum - C),
                    1e-3f);

        f.UcusBitir();
        EXPECT_FALSE(f.s.rig.kameraTakip->hareketHalinde);
        EXPECT_EQ(f.KesikSayisi(), 0) << "the enemy behind the panel is not cut";
        EXPECT_GE(f.AdlaSay("panel_kesim"), 1) << "the panel is sliced at the end of the stroke";
        // No body was a target, so the end of the stroke shows neither praise nor a miss.
        EXPECT_EQ(f.Kelime(), "");
        EXPECT_TRUE(MeshKontrol::etkilesimObjeler.empty());
        EXPECT_TRUE(MeshKontrol::bunlarKesilecek.empty());
    }
}

// Armour as the game wears it: the part is tagged "Zirh", its Zirh two levels below it.
Ref<SceneObject> ZirhGiydir(const Ref<SceneObject>& parca) {
    parca->SetTag("Zirh");
    Ref<SceneObject> tutucu = SceneObject::Create("ZirhTutucu", parca->transform());
    // Bones may already hang under the part, and a new child would come after them. Moved to the
    // front, the holder is the first child.
    tutucu->transform()->SetAsFirstSibling();
    Ref<SceneObject> kask = SceneObject::Create("Kask", tutucu->transform());
    kask->AddComponent<game::Zirh>();
    return kask;
}

TEST(HedefSecimi, FirstArmourFromTheStrokesStartStopsTheBlade) {
    struct Durum {
        const char* ad;
        const char* zirhli;
        bool soldan;  // the stroke starts on the screen's left
        bool tekAtma;
        // Expected names in bunlarKesilecek, in order; empty when the armour is the first thing
        // the blade meets.
        std::vector<std::string> kalan;
    };
    // On screen the enemy's right arm is on the left, so a stroke from the left meets RightArm,
    // torso, LeftArm. Armour on the torso leaves RightArm, the same stroke from the right leaves
    // LeftArm, and armour on RightArm itself leaves nothing.
    const Durum durumlar[] = {
        {"torso armour, from the left", "GovdeVeUzuv", true, false, {"RightArm"}},
        {"torso armour, from the right", "GovdeVeUzuv", false, false, {"LeftArm"}},
        {"single throw keeps everything",
         "GovdeVeUzuv",
         true,
         true,
         {"LeftArm", "GovdeVeUzuv", "RightArm"}},
        {"armour nearest the start", "RightArm", true, false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HedefSahnesi f({Vec3(0.0f, 0.0f, 4.0f)});
        const Ref<SceneObject> zirhli = f.Parca(0, d.zirhli);
        const Ref<SceneObject> kask = ZirhGiydir(zirhli);
        // Set after the fixture is built, because its constructor resets the flag.
        game::Kesilme::tekAtma = d.tekAtma;
        const Vec3 T = f.Parca(0, "GovdeVeUzuv")->transform()->TransformPoint(Vec3(0, 0.3f, 0));
        const Vec3 yan(d.soldan ? -0.8f : 0.8f, 0.0f, 0.0f);
        const Vec3 kurulum = f.kt().kurulumHizlari();

        f.Kaydir(T + yan, T - yan);
        // All three parts must be collected, armoured or not; otherwise a short list later on
        // would not show that the armour stopped the blade.
        ASSERT_EQ(f.mk().kesilecekObjeler.size(), 3u)
            << testing::PrintToString(f.Adlar(f.mk().kesilecekObjeler));
        f.SecimBekle();

        // Nearest the start first; the single throw keeps the whole list, farthest first.
        EXPECT_EQ(f.Adlar(MeshKontrol::bunlarKesilecek), d.kalan);
        EXPECT_TRUE(MeshKontrol::buZirhiParcala == zirhli);
        EXPECT_TRUE(MeshKontrol::zirhVarMi);
        ASSERT_EQ(MeshKontrol::bunlarParcalanacak.size(), 1u);
        EXPECT_TRUE(MeshKontrol::bunlarParcalanacak[0]->gameObject() == kask);
        // The flight breaks the armour as it passes, after what lies before it.
        ASSERT_EQ(f.mk().urunler.size(), d.kalan.size() + 1);
        // There is one record more than there are parts left: RightArm and the armoured torso make
        // two, the single throw's three parts make four. The armour's record comes last and points
        // to the body part that wears it, not to the helmet object.
        EXPECT_TRUE(f.mk().urunler.back().zirhMi);
        EXPECT_TRUE(f.mk().urunler.back().urun == zirhli);
        ASSERT_TRUE(f.kt().hareket);

        // With a part in front of the armour it is an ordinary throw at full speed, and the flight
        // itself is left to other tests.
        if (!d.kalan.empty()) {
            EXPECT_EQ(f.kt().hizlar(), kurulum);
            continue;
        }
        // Only the armour: a quarter-speed throw at it, which breaks it and cuts nothing.
        EXPECT_EQ(f.kt().hizlar(), Vec3(kurulum.x * 0.25f, kurulum.y * 0.25f, kurulum.z));
        EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum - f.Kamera()),
                    glm::length(zirhli->transform()->position() - f.Kamera()), 1e-3f);
        f.UcusBitir();
        // Gives the destruction of the broken armour a frame to take effect, after which the
        // reference compares equal to null.
        f.host.RunFrames(1);
        EXPECT_TRUE(kask == nullptr);
        // The part is a bare body part again, so a later stroke can collect it as one.
        EXPECT_EQ(zirhli->tag(), "VucutRigid");
        EXPECT_FALSE(MeshKontrol::zirhVarMi);
        EXPECT_EQ(f.KesikSayisi(), 0);
        EXPECT_EQ(f.Kelime(), "") << "only armour broken: neither word";
    }
}

TEST(HedefSecimi, OneCombinedBodyDropsTheLegs) {
    struct Durum {
        const char* ad;
        Vec3 a, b;  // relative to the torso bone's origin
        bool bacakKalir;
    };
    // The first stroke falls from 0.4 above the torso bone's origin to 0.8 below it, so it crosses
    // torso and thigh and the leg must go. The second is level at 0.35 below the origin and meets
    // no torso, so the legs stay.
    const Durum durumlar[] = {
        {"torso and a thigh", Vec3(-0.05f, 0.4f, 0.0f), Vec3(0.3f, -0.8f, 0.0f), false},
        {"thighs only", Vec3(-0.6f, -0.35f, 0.0f), Vec3(0.6f, -0.35f, 0.0f), true},
    };
    const std::vector<std::string> bacaklar{"RightUpLeg", "RightLeg", "LeftUpLeg", "LeftLeg"};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HedefSahnesi f({Vec3(0.0f, 0.0f, 4.0f)});
        const Vec3 G = f.Parca(0, "GovdeVeUzuv")->transform()->position();
        f.Kaydir(G + d.a, G + d.b);
        // Taken as names now, because the collected list is emptied when the wedge goes off.
        const std::vector<std::string> toplanan = f.Adlar(f.mk().kesilecekObjeler);
        const auto bacakMi = [&](const std::string& ad) {
            return std::find(bacaklar.begin(), bacaklar.end(), ad) != bacaklar.end();
        };
        // A leg must have been collected first, or its absence afterwards would prove nothing.
        ASSERT_TRUE(std::any_of(toplanan.begin(), toplanan.end(), bacakMi))
            << testing::PrintToString(toplanan);
        f.SecimBekle();
        const std::vector<std::string> kalan = f.Adlar(MeshKontrol::bunlarKesilecek);
        ASSERT_FALSE(kalan.empty());
        EXPECT_EQ(std::any_of(kalan.begin(), kalan.end(), bacakMi), d.bacakKalir)
            << testing::PrintToString(kalan);
        EXPECT_EQ(f.mk().urunler.size(), kalan.size());
    }
}

// The plane of the stroke along world x through `nokta`, as the katana statics give it.
void KesimDuzlemi(Vec3 nokta) {
    // One unit to either side, so nokta lies midway along the stroke.
    KatanaHareket::KatanaHedefKonum = nokta - Vec3(1.0f, 0.0f, 0.0f);
    KatanaHareket::KatanaHedefKonum2 = nokta + Vec3(1.0f, 0.0f, 0.0f);
}

Vec3 OnKolOrtasi(const Ref<SceneObject>& onKol) {
    // The offset is in the bone's own space, so the point follows the arm wherever the ragdoll has
    // settled.
    return onKol->transform()->TransformPoint(Vec3(0.0f, -0.14f, 0.0f));
}

TEST(VurusSonu, CutsWhatIsLeftThenPraisesOrMissesAndResets) {
    for (const bool kesiyor : {true, false}) {
        SCOPED_TRACE(kesiyor ? "the plane crosses the forearm" : "the plane passes above");
        Ref<SceneObject> kutu, varil;
        Ref<game::VarilBomba> bomba;
        HedefSahnesi f({Vec3(0.0f, 0.0f, 4.0f)}, [&](HedefSahnesi&) {
            kutu =
                HedefSahnesi::Kutu("kutu", "KesimPaneli", Vec3(3.0f, 3.0f, 4.0f), Vec3(0.4f), true);
            // Nine units to the side of the enemy, well away from the forearm and the box.
            varil = HedefSahnesi::Kutu("varil", "Varil", Vec3(-9.0f, 0.5f, 4.0f), Vec3(0.4f));
            bomba = varil->AddComponent<game::VarilBomba>();
        });
        const Ref<SceneObject> onKol = f.Parca(0, "LeftForeArm");
        // In the miss case the plane goes through the box's centre at y 3, far above the forearm,
        // so the box can be sliced while the arm stays whole.
        KesimDuzlemi(kesiyor ? OnKolOrtasi(onKol) : Vec3(3.0f, 3.0f, 4.0f));
        game::MeshKontrol& mk = f.mk();
        // The lists are filled as a stroke would leave them: the forearm is the target, box and
        // barrel were touched on the way. The call below then starts right at the end of the
        // stroke.
        mk.urunler = {game::KesilecekUrun{onKol, nullptr, 1000.0f, false}};
        MeshKontrol::bunlarKesilecek = {onKol};
        MeshKontrol::etkilesimObjeler = {kutu};
        MeshKontrol::patlayacakVaril = varil;

        mk.ListedekileriKes();
        const std::string kelime = f.Kelime();
        const auto& kelimeler = f.s.gc->bonusTextList;
        if (kesiyor) {
            EXPECT_GE(f.KesikSayisi(), 1);
            // Any word of the list counts as praise, while a miss has one fixed word.
            EXPECT_NE(std::find(kelimeler.begin(), kelimeler.end(), kelime), kelimeler.end())
                << kelime;
        } else {
            EXPECT_EQ(f.KesikSayisi(), 0);
            EXPECT_EQ(kelime, "missed");
        }
        // Boxes and the barrel go only when no body part was cut.
        EXPECT_EQ(f.AdlaSay("kutu_kesim") > 0, !kesiyor);
        EXPECT_EQ(bomba->patladi, !kesiyor);

        // From here on both outcomes must leave the same state. Even after a cut kesildi is false
        // again, and the barrel and the static lists are dropped, so nothing carries over into the
        // next stroke.
        EXPECT_TRUE(MeshKontrol::engelVarMi);
        EXPECT_FALSE(mk.kesildi);
        EXPECT_TRUE(MeshKontrol::patlayacakVaril == nullptr);
        EXPECT_TRUE(MeshKontrol::etkilesimObjeler.empty());
        EXPECT_TRUE(MeshKontrol::bunlarKesilecek.empty());
        EXPECT_TRUE(MeshKontrol::bunlarParcalanacak.empty());
        EXPECT_EQ(mk.urunler.size(), 1u) << "records cut at the end stay until the next list";

        // Arrival calls again after the near-end calls: nothing more happens.
        const int kesik = f.KesikSayisi();
        const int dilim = f.AdlaSay("kutu_kesim");
        // The forearm's record is still in urunler, so this also shows that a leftover record is
        // not cut a second time.
        mk.ListedekileriKes();
        EXPECT_EQ(f.KesikSayisi(), kesik);
        EXPECT_EQ(f.AdlaSay("kutu_kesim"), dilim);
    }
}

TEST(VurusSonu, EachObjectIsCutOnceTheBladeHasPassedIt) {
    HedefSahnesi f({Vec3(0.0f, 0.0f, 4.0f)});
    const Ref<SceneObject> sag = f.Parca(0, "RightForeArm");
    const Ref<SceneObject> sol = f.Parca(0, "LeftForeArm");
    const Ref<SceneObject> kafa = f.Parca(0, "Head");
    const Ref<SceneObject> kask = ZirhGiydir(kafa);
    // The sweep below runs towards larger x and the records are listed in the same order, so the
    // pose has to put right forearm, head and left forearm in that order.
    ASSERT_LT(sag->transform()->position().x, kafa->transform()->position().x);
    ASSERT_LT(kafa->transform()->position().x, sol->transform()->position().x);
    // The blade keeps the height and depth of the left forearm and only x changes. The head lies
    // off this line, yet its armour must still break once the blade has gone past it.
    const Vec3 yol = OnKolOrtasi(sol);
    KesimDuzlemi(yol);
    game::MeshKontrol& mk = f.mk();
    mk.urunler = {game::KesilecekUrun{sag, nullptr, 1000.0f, false},
                  game::KesilecekUrun{kafa, nullptr, 1000.0f, true},
                  game::KesilecekUrun{sol, nullptr, 1000.0f, false}};
    MeshKontrol::zirhVarMi = true;

    // The blade sweeps along the stroke; check the list just after each object's x.
    struct Adim {
        // Blade position, then the records left, the pieces cut so far and whether the armour is
        // still on.
        float x;
        std::size_t kalan;
        int kesik;
        bool zirhVar;
    };
    const float sagX = sag->transform()->position().x;
    const float kafaX = kafa->transform()->position().x;
    const float solX = sol->transform()->position().x;
    // The first row stops 0.05 short of the right forearm, with nothing done. Passing the forearm
    // makes one cut and leaves two records; passing the head breaks the armour, so the list
    // shrinks to one but the cuts stay at one; the left forearm brings the second cut and empties
    // the list.
    const Adim adimlar[] = {
        {sagX - 0.05f, 3, 0, true},
        {sagX + 0.05f, 2, 1, true},
        {kafaX + 0.05f, 1, 1, false},
        {solX + 0.05f, 0, 2, false},
    };
    // Starts left of all three and is not reset between rows, so the rows form one continuous
    // sweep in steps of 0.01.
    float x = -1.5f;
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.x);
        for (; x <= a.x; x += 0.01f)
            mk.KesilmeKonumKontrol(Vec3(x, yol.y, yol.z));
        f.host.RunFrames(1);
        EXPECT_EQ(mk.urunler.size(), a.kalan);
        EXPECT_EQ(f.KesikSayisi(), a.kesik);
        EXPECT_EQ(MeshKontrol::zirhVarMi, a.zirhVar);
        // Stays true after the first cut, also when the next thing to go is armour.
        EXPECT_EQ(mk.kesildi, a.kesik > 0);
    }
    EXPECT_TRUE(kask == nullptr) << "the armour broke instead of the head being cut";
    EXPECT_EQ(kafa->tag(), "VucutRigid");
}

}  // namespace
