#include "slicing/KesmeAlgoritmalari.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "slicing/Ext.hpp"
#include "slicing/KesimTamponu.hpp"
#include "slicing/ParcaYapimi.hpp"

namespace game {

using eng::Vec3;

namespace {

bool Sonlu(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A list write position over memory known to be large enough: the size()/push_back() that
// SurayaEkle needs, without a capacity check per element.
template <class T>
struct Imlec {
    T* veri;
    std::size_t n = 0;
    std::size_t size() const { return n; }
    void push_back(const T& x) { veri[n++] = x; }
};

// The line parameter of the crossing, as the edge formula has it; false when the line runs
// parallel to the plane (or the quotient is not a number).
bool KesisimParametresi(Vec3 a, Vec3 b, Vec3 n, float d, float nLen, float& t) {
    const float pay = -(glm::dot(n, a) + d * nLen);
    const float payda = glm::dot(n, b - a);
    if (payda == 0.0f) return false;
    t = pay / payda;
    return !std::isnan(t);
}

// The split's cut point: the edge formula, with the parameter kept on the edge. Both ends lie on
// different sides, so in exact arithmetic t is in [0, 1]; near-parallel edges and huge
// coordinates can push the rounded value anywhere, and a point off the edge would wreck the cap.
Vec3 KenarKesimi(Vec3 a, Vec3 b, Vec3 n, float d, float nLen) {
    float t = 0.0f;
    if (!KesisimParametresi(a, b, n, d, nLen, t)) t = 0.0f;
    if (!(t >= 0.0f)) t = 0.0f;
    if (!(t <= 1.0f)) t = 1.0f;
    const Vec3 p = a + (b - a) * t;
    if (Sonlu(p)) return p;
    // b - a overflowed: a convex combination in double stays inside the float range.
    const glm::dvec3 da(a);
    return Vec3(da + (glm::dvec3(b) - da) * static_cast<double>(t));
}

// The cut point of an edge, the same whichever triangle asks: the two triangles on an edge pass
// it in opposite orders, and for an edge lying almost in the plane the two orders can put the
// point far apart, leaving a slit between them. Ends are taken in the order of their positions,
// so copies of a corner in other faces (same position, other index) agree as well.
Vec3 OrtakKenarKesimi(Vec3 a, Vec3 b, Vec3 n, float d, float nLen) {
    const bool sirali = a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.z < b.z)));
    return sirali ? KenarKesimi(a, b, n, d, nLen) : KenarKesimi(b, a, n, d, nLen);
}

// Rounds half to even, as the colour test wants; non-finite values match nothing.
bool YuzdeIle(float kanal, float hedef) {
    const float v = kanal * 100.0f;
    return std::isfinite(v) && std::nearbyint(v) == hedef;
}

}  // namespace

void KesmeAlgoritmalari::Awake() {
    kesmeIslemiAdedi = 0;
}

Vec3 KesmeAlgoritmalari::KesisimNoktasi(Vec3 nokta1, Vec3 nokta2, const eng::Plane& bicak) {
    float t = 0.0f;
    if (!KesisimParametresi(nokta1, nokta2, bicak.normal, bicak.distance, glm::length(bicak.normal),
                            t)) {
        return nokta1;
    }
    return nokta1 + (nokta2 - nokta1) * t;
}

bool KesmeAlgoritmalari::NesneDuzlemi(const eng::Plane& bicak, Vec3 P, eng::Quat R,
                                      eng::Plane& sonuc) {
    Vec3 n = bicak.normal;
    float d = bicak.distance;
    if (!Sonlu(n) || !std::isfinite(d)) return false;
    const float len2 = glm::dot(n, n);
    if (!(len2 > 0.0f) || !std::isfinite(len2)) return false;
    if (std::abs(len2 - 1.0f) > 1e-5f) {
        // The edge formula assumes a unit normal; scaling both keeps the side test as it was.
        const float len = std::sqrt(len2);
        n /= len;
        d /= len;
    }
    d += glm::dot(n, P);
    n = glm::inverse(R) * n;
    if (!Sonlu(n) || !std::isfinite(d) || !(glm::dot(n, n) > 0.0f)) return false;
    sonuc.normal = n;
    sonuc.distance = d;
    return true;
}

bool KesmeAlgoritmalari::BolVeKapat(KesimTamponu& t, const eng::Mesh& mesh, Vec3 scale,
                                    const eng::Plane& bicak) {
    const std::vector<Vec3>& kaynak = mesh.vertices();
    const std::size_t V = kaynak.size();
    const std::size_t I = static_cast<std::size_t>(mesh.indexCount());

    const Vec3 n = bicak.normal;
    const float d = bicak.distance;
    const float nLen = glm::length(n);
    bool gecerli = Sonlu(n) && std::isfinite(d) && nLen > 0.0f && std::isfinite(nLen);
    // The positive piece is divided back by the scale.
    gecerli = gecerli && Sonlu(scale) && scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f;
    if (!gecerli) {
        t.Hazirla(0, 0);
        return false;
    }
    t.Hazirla(V, I);

    // Scaled vertices, one record per side, and the side of each vertex.
    Vec3* genis = t.genisletilmisNoktalar.data();
    std::uint8_t* taraf = t.taraf.data();
    for (std::size_t i = 0; i < V; ++i) {
        const Vec3 s = kaynak[i] * scale;
        genis[i] = s;
        const bool pozitif = glm::dot(n, s) + d > 0.0f;
        taraf[i] = Sonlu(s) ? static_cast<std::uint8_t>(pozitif) : KesimTamponu::kGecersiz;
    }
    std::fill(t.solIndis.begin(), t.solIndis.end(), -1);
    std::fill(t.sagIndis.begin(), t.sagIndis.end(), -1);

    // Whole triangles go straight to their side (each side sees them in mesh order, which is
    // all the numbering depends on); crossing ones wait for the second pass. No side can get
    // more than V vertices or I indices here, so the lists are written without checks.
    int* solIndis = t.solIndis.data();
    int* sagIndis = t.sagIndis.data();
    Imlec<Vec3> solN{t.solTarafNoktalari.data()};
    Imlec<int> solU{t.solTarafUcgenleri.data()};
    Imlec<Vec3> sagN{t.sagTarafNoktalari.data()};
    Imlec<int> sagU{t.sagTarafUcgenleri.data()};
    for (int alt = 0; alt < mesh.subMeshCount(); ++alt) {
        const std::vector<int>& ucgenler = mesh.GetTriangles(alt);
        const int* u = ucgenler.data();
        const std::size_t count = ucgenler.size();
        for (std::size_t k = 0; k + 2 < count; k += 3) {
            const int a = u[k];
            const int b = u[k + 1];
            const int c = u[k + 2];
            const int toplam = taraf[a] + taraf[b] + taraf[c];
            if (toplam == 0) {
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[a], solIndis[a]}, solN, solU);
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[b], solIndis[b]}, solN, solU);
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[c], solIndis[c]}, solN, solU);
            } else if (toplam == 3) {
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[a], sagIndis[a]}, sagN, sagU);
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[b], sagIndis[b]}, sagN, sagU);
                Ext::SurayaEkle(KesimTamponu::KopyaKaydi{genis[c], sagIndis[c]}, sagN, sagU);
            } else if (toplam < KesimTamponu::kGecersiz) {
                t.karisik.push_back({a, b, c});
            }
        }
    }
    t.solTarafNoktalari.resize(solN.size());
    t.solTarafUcgenleri.resize(solU.size());
    t.sagTarafNoktalari.resize(sagN.size());
    t.sagTarafUcgenleri.resize(sagU.size());

    for (const KesimTamponu::KarisikUcgen& u : t.karisik) {
        const int s1 = taraf[u.c1];
        const int s2 = taraf[u.c2];
        const int s3 = taraf[u.c3];
        // The lone corner and the pair, keeping the triangle's own cyclic order.
        int yalniz, ap1, ap2, ciftTaraf;
        if (s1 == s2) {
            yalniz = u.c3, ap1 = u.c1, ap2 = u.c2, ciftTaraf = s1;
        } else if (s2 != s3) {
            yalniz = u.c2, ap1 = u.c3, ap2 = u.c1, ciftTaraf = s3;
        } else {
            yalniz = u.c1, ap1 = u.c2, ap2 = u.c3, ciftTaraf = s2;
        }
        const Vec3 pYalniz = genis[yalniz];
        KaydiKolayNokta e1(OrtakKenarKesimi(genis[ap1], pYalniz, n, d, nLen));
        KaydiKolayNokta e2(OrtakKenarKesimi(genis[ap2], pYalniz, n, d, nLen));

        const bool ciftPozitif = ciftTaraf == KesimTamponu::kPozitif;
        auto kalabalikTarafKopya = [&](int i) {
            return ciftPozitif ? t.SagKopya(i) : t.SolKopya(i);
        };
        KesimTamponu::NoktaListesi& kalabalikTarafNoktalari =
            ciftPozitif ? t.sagTarafNoktalari : t.solTarafNoktalari;
        KesimTamponu::IndisListesi& kalabalikTarafUcgenleri =
            ciftPozitif ? t.sagTarafUcgenleri : t.solTarafUcgenleri;
        auto tenhaTarafKopya = [&](int i) { return ciftPozitif ? t.SolKopya(i) : t.SagKopya(i); };
        KesimTamponu::NoktaListesi& tenhaTarafNoktalari =
            ciftPozitif ? t.solTarafNoktalari : t.sagTarafNoktalari;
        KesimTamponu::IndisListesi& tenhaTarafUcgenleri =
            ciftPozitif ? t.solTarafUcgenleri : t.sagTarafUcgenleri;

        Ext::SurayaEkle(kalabalikTarafKopya(ap1), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(kalabalikTarafKopya(ap2), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e2, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(kalabalikTarafKopya(ap1), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e2, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e1, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        KesimTamponu::KesimNoktalari yer{ap1, ap2, yalniz, e1.indis, e2.indis, 0, 0, ciftPozitif};
        e1.indis = -1;
        e2.indis = -1;
        Ext::SurayaEkle(e2, tenhaTarafNoktalari, tenhaTarafUcgenleri);
        Ext::SurayaEkle(tenhaTarafKopya(yalniz), tenhaTarafNoktalari, tenhaTarafUcgenleri);
        Ext::SurayaEkle(e1, tenhaTarafNoktalari, tenhaTarafUcgenleri);
        yer.tenha1 = e1.indis;
        yer.tenha2 = e2.indis;
        t.kesimNoktalari.push_back(yer);
        e1.indis = -1;
        e2.indis = -1;
        // Each segment of the section as the negative piece's rim runs (e2 -> e1 along the pair,
        // e1 -> e2 along a lone corner), so the cap can follow the ring the surfaces leave.
        const bool ciftNegatif = !ciftPozitif;
        t.araKapakKayit.push_back(ciftNegatif ? e2 : e1);
        t.araKapakKayit.push_back(ciftNegatif ? e1 : e2);
    }

    if (t.sagTarafNoktalari.empty() || t.solTarafNoktalari.empty()) return false;

    t.solYuzeyNoktaSayisi = t.solTarafNoktalari.size();
    t.sagYuzeyNoktaSayisi = t.sagTarafNoktalari.size();
    // Separate shells with the plane between them: no triangle crosses, there is no section to
    // close, and the pieces go without caps.
    if (!t.araKapakKayit.empty()) {
        Ext::KapakOlusturUcgenleriDondur(t.araKapakKayit, n, t.solTarafNoktalari,
                                         t.sagTarafNoktalari, t.kapak, t.kapakTamponu);
    }
    return true;
}

namespace {

// What Kes and KupKes share: the source's placement and, when the plane divides its mesh, the
// two meshes built from the buffer.
struct Bolum {
    Vec3 scale{1.0f};
    Vec3 P{0.0f};
    eng::Quat R = eng::kIdentity;
    std::shared_ptr<eng::Mesh> poz;  // positive side, local units
    std::shared_ptr<eng::Mesh> neg;  // negative side, scaled units
};

bool Bol(eng::SceneObject& obje, const eng::MeshFilter& filtre, const eng::Plane& bicak,
         Bolum& sonuc) {
    const eng::Transform& tr = obje.transformRef();
    sonuc.scale = tr.lossyScale();
    sonuc.P = tr.position();
    sonuc.R = tr.rotation();

    KesimTamponu& tampon = eng::Engine::Current().System<KesimTamponu>();
    eng::Plane yerel;
    const std::shared_ptr<eng::Mesh>& kaynak = filtre.sharedMesh();
    if (!kaynak || !KesmeAlgoritmalari::NesneDuzlemi(bicak, sonuc.P, sonuc.R, yerel) ||
        !KesmeAlgoritmalari::BolVeKapat(tampon, *kaynak, sonuc.scale, yerel)) {
        return false;
    }

    eng::Engine::Current().System<ParcaYapimi>().Yap(tampon, *kaynak, sonuc.scale, yerel, sonuc.poz,
                                                     sonuc.neg);
    return true;
}

std::string ParcaAdi(const eng::SceneObject& obje) {
    return obje.name() + "_kesim" + std::to_string(KesmeAlgoritmalari::kesmeIslemiAdedi);
}

void SayaciArtir() {
    // Wraps instead of overflowing after 2^31 cuts.
    KesmeAlgoritmalari::kesmeIslemiAdedi = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(KesmeAlgoritmalari::kesmeIslemiAdedi) + 1u);
}

// The new piece starts at the origin with no rotation: moved by P along its own axes, then
// turned, it sits where the source does, at scale 1.
void Yerlestir(eng::Transform& yeni, const Bolum& b) {
    yeni.Translate(b.P);
    yeni.SetRotation(b.R);
}

}  // namespace

eng::Ref<eng::Transform> KesmeAlgoritmalari::Kes(eng::Ref<eng::SceneObject> et, eng::Plane bicak) {
    eng::SceneObject& obje = *et;
    eng::MeshFilter& filtre = *obje.GetComponent<eng::MeshFilter>();
    eng::MeshRenderer& renderer = *obje.GetComponent<eng::MeshRenderer>();

    eng::Destroy(obje.GetComponent<eng::Collider>());
    SayaciArtir();

    Bolum b;
    if (!Bol(obje, filtre, bicak, b)) {
        eng::Ref<eng::SceneObject> yerTutucu = eng::SceneObject::Create("Object");
        eng::Destroy(yerTutucu, 5.0f);
        yerTutucu->transform()->SetPosition(Vec3(0.01f, 0.01f, 0.01f));
        return yerTutucu->transform();
    }

    eng::Ref<eng::SceneObject> yeni = eng::SceneObject::Create(ParcaAdi(obje));
    yeni->SetTag(obje.tag());
    eng::Ref<eng::MeshFilter> yeniFiltre = yeni->AddComponent<eng::MeshFilter>();
    eng::Ref<eng::MeshRenderer> yeniRenderer = yeni->AddComponent<eng::MeshRenderer>();

    yeniFiltre->SetMesh(b.neg);

    // The source's own instance goes over; the piece then makes its own copy of it, and that
    // copy is the one marked as changed unless its colour is one of the two kept ones.
    yeniRenderer->SetMaterial(renderer.material());
    if (std::shared_ptr<eng::Material> kendi = yeniRenderer->material()) {
        const eng::Color c = kendi->color();  // x = red, y = green
        if (!YuzdeIle(c.x, 93.0f) && !YuzdeIle(c.y, 66.0f)) kendi->SetName("degisim");
    }

    filtre.SetMesh(b.poz);

    Yerlestir(*yeni->transform(), b);
    return yeni->transform();
}

eng::Ref<eng::Transform> KesmeAlgoritmalari::KupKes(
    eng::Ref<eng::SceneObject> et, eng::Plane bicak,
    std::span<const std::shared_ptr<eng::Material>> materials) {
    eng::SceneObject& obje = *et;
    eng::MeshFilter& filtre = *obje.GetComponent<eng::MeshFilter>();
    eng::MeshRenderer& renderer = *obje.GetComponent<eng::MeshRenderer>();

    eng::Destroy(obje.GetComponent<eng::Collider>());
    eng::Ref<eng::MeshCollider> etCollider = obje.AddComponent<eng::MeshCollider>();
    etCollider->SetConvex(true);
    SayaciArtir();

    Bolum b;
    if (!Bol(obje, filtre, bicak, b)) return {};
    Ses::Cal(ses::kKutuKesme);

    eng::Ref<eng::SceneObject> yeni = eng::SceneObject::Create(ParcaAdi(obje));
    eng::Ref<eng::MeshFilter> yeniFiltre = yeni->AddComponent<eng::MeshFilter>();
    eng::Ref<eng::MeshCollider> yeniCollider = yeni->AddComponent<eng::MeshCollider>();
    eng::Ref<eng::MeshRenderer> yeniRenderer = yeni->AddComponent<eng::MeshRenderer>();
    yeniCollider->SetConvex(true);

    yeniFiltre->SetMesh(b.neg);
    yeniCollider->SetSharedMesh(b.neg);
    const std::vector<std::shared_ptr<eng::Material>> liste(materials.begin(), materials.end());
    yeniRenderer->SetSharedMaterials(liste);
    renderer.SetSharedMaterials(liste);

    filtre.SetMesh(b.poz);
    etCollider->SetSharedMesh(b.poz);

    Yerlestir(*yeni->transform(), b);

    // Both pieces heavier and thrown away from the camera along the same line.
    eng::Ref<eng::Camera> kamera = eng::Camera::main();
    eng::Ref<eng::Body> etBody = obje.GetComponent<eng::Body>();
    eng::Ref<eng::Body> yeniBody = yeni->AddComponent<eng::Body>();
    if (!kamera) eng::Log::Warning("KupKes: no main camera, the pieces are not pushed");
    if (etBody) {
        etBody->SetMass(etBody->mass() * 4.0f);
        if (kamera) {
            etBody->AddForce(200.0f *
                             (obje.transformRef().position() - kamera->transform()->position()));
        }
    } else {
        eng::Log::Warning("KupKes: '" + obje.name() + "' has no body to weight and push");
    }
    yeniBody->SetMass(yeniBody->mass() * 4.0f);
    if (kamera) {
        yeniBody->AddForce(200.0f *
                           (yeni->transform()->position() - kamera->transform()->position()));
    }
    return yeni->transform();
}

eng::Ref<eng::Transform> KesmeAlgoritmalari::Kes(eng::Ref<eng::SceneObject> et, eng::Plane bicak,
                                                 eng::Ref<eng::Transform> parent) {
    eng::Ref<eng::Transform> sonuc = Kes(et, bicak);
    sonuc->SetParent(parent, true);
    return sonuc;
}

}  // namespace game
