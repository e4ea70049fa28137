#include "slicing/ParcaYapimi.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <numeric>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/render/Mesh.hpp"
#include "slicing/KesimTamponu.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace game {

using eng::Vec3;
using Karisim = ParcaYapimi::Karisim;

namespace {

bool Sonlu(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Divided back by the scale; clamped into the float range in the rare case rounding leaves it.
Vec3 OlcekGeri(Vec3 p, Vec3 scale) {
    const Vec3 v = KesmeAlgoritmalari::ScaleDownFirst(p, scale);
    if (Sonlu(v)) return v;
    const glm::dvec3 w = glm::dvec3(p) / glm::dvec3(scale);
    return Vec3(glm::clamp(w, glm::dvec3(-3.4e38), glm::dvec3(3.4e38)));
}

Vec3 BirimYoksa(Vec3 v, Vec3 yedek) {
    const float boy2 = glm::dot(v, v);
    return boy2 > 0.0f && std::isfinite(boy2) ? v * (1.0f / std::sqrt(boy2)) : yedek;
}

using V4 = float __attribute__((vector_size(16)));

V4 Yukle(const float* p) {
    V4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Yaz(float* p, V4 v) {
    std::memcpy(p, &v, sizeof v);
}

V4 Kucuk(V4 a, V4 b) {
    return a < b ? a : b;
}

V4 Buyuk(V4 a, V4 b) {
    return a > b ? a : b;
}

using I4 = std::int32_t __attribute__((vector_size(16)));

// Lane by lane, correctly rounded like std::sqrt.
V4 Kok(V4 v) {
#if defined(__SSE__)
    return reinterpret_cast<V4>(_mm_sqrt_ps(reinterpret_cast<__m128>(v)));
#else
    return V4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// A side's positions into `cikis` and the box around them in one pass: divided back by the
// scale (`Bol`, the positive piece of a scaled object; the same division as OlcekGeri's) or
// copied. Four corners (twelve floats, three vectors) at a time; a value that leaves the float
// range sends the whole list through OlcekGeri instead.
// True when every value is finite.
template <bool Bol, class Liste>
bool Konumlar(const Liste& giris, Vec3 scale, std::vector<Vec3>& cikis, Vec3& lo, Vec3& hi) {
    const std::size_t n = giris.size();
    // Copied as it is first (a plain block copy: a resize would write every element twice),
    // then divided and boxed in place.
    cikis.assign(giris.begin(), giris.end());
    lo = hi = Vec3(0.0f);
    if (n == 0) return true;
    float* b = &cikis.data()->x;
    const float* a = b;
    constexpr float kSonsuz = std::numeric_limits<float>::infinity();
    // Lane q of vector r holds component (4 r + q) mod 3.
    const V4 s[3] = {V4{scale.x, scale.y, scale.z, scale.x}, V4{scale.y, scale.z, scale.x, scale.y},
                     V4{scale.z, scale.x, scale.y, scale.z}};
    V4 alt[3], ust[3], iz[3];
    for (int r = 0; r < 3; ++r) {
        alt[r] = V4{kSonsuz, kSonsuz, kSonsuz, kSonsuz};
        ust[r] = -alt[r];
        iz[r] = V4{0.0f, 0.0f, 0.0f, 0.0f};
    }
    const std::size_t m = 3 * n;
    std::size_t j = 0;
    for (; j + 12 <= m; j += 12) {
        for (int r = 0; r < 3; ++r) {
            V4 v = Yukle(a + j + 4 * r);
            if constexpr (Bol) {
                v = v / s[r];
                Yaz(b + j + 4 * r, v);
            }
            alt[r] = Kucuk(v, alt[r]);
            ust[r] = Buyuk(v, ust[r]);
            iz[r] += v * 0.0f;  // stays 0 while every value is finite
        }
    }
    bool sonlu = true;
    lo = Vec3(kSonsuz);
    hi = -lo;
    for (int r = 0; r < 3; ++r) {
        for (int q = 0; q < 4; ++q) {
            const int c = (4 * r + q) % 3;
            sonlu = sonlu && iz[r][q] == 0.0f;
            lo[c] = std::min(lo[c], alt[r][q]);
            hi[c] = std::max(hi[c], ust[r][q]);
        }
    }
    for (; j < m; ++j) {
        const int c = static_cast<int>(j % 3);
        const float v = Bol ? a[j] / scale[c] : a[j];
        b[j] = v;
        sonlu = sonlu && std::isfinite(v);
        lo[c] = std::min(lo[c], v);
        hi[c] = std::max(hi[c], v);
    }
    if (sonlu) return true;
    lo = hi = Vec3(0.0f);
    bool herhangi = false;
    bool hepsi = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 v = Bol ? OlcekGeri(giris[i], scale) : giris[i];
        cikis[i] = v;
        hepsi = hepsi && Sonlu(v);
        if (!Sonlu(v)) continue;  // the split's points are finite; the box skips any that is not
        lo = herhangi ? glm::min(lo, v) : v;
        hi = herhangi ? glm::max(hi, v) : v;
        herhangi = true;
    }
    return hepsi;
}

// The pieces' hull points without a pass over their vertices: the source's hull points on each
// side, and the rim of the section, which both pieces share, each in its piece's units. For a
// convex mesh the farthest of these in each of the hull directions is the farthest of the
// piece's own vertices (a piece's extreme that is not one of the source's lies on the cut), so
// the hulls come out the same; for the negative piece of an unevenly scaled object the
// directions are the source's, stretched by the scale.
void ParcaKabuklari(const eng::Mesh& kaynak, Vec3 scale, const eng::Plane& bicak,
                    const KesimTamponu& t, std::vector<Vec3>& pozAday, std::vector<Vec3>& negAday,
                    std::vector<std::uint8_t>& alindi, std::vector<Vec3>& poz,
                    std::vector<Vec3>& neg) {
    pozAday.clear();
    negAday.clear();
    for (const Vec3& p : kaynak.hullPoints()) {
        const Vec3 s = p * scale;
        if (glm::dot(bicak.normal, s) + bicak.distance > 0.0f) {
            pozAday.push_back(p);
        } else {
            negAday.push_back(s);
        }
    }
    const std::size_t pozKaynak = pozAday.size();
    for (int i : t.kapakTamponu.cokgenKoseleri) {
        const Vec3 p = t.araKapakKayit[static_cast<std::size_t>(i)].pos;
        pozAday.push_back(OlcekGeri(p, scale));
    }
    if (scale == Vec3(1.0f)) {
        // Both pieces share the rim in the same units, so the rim and each side's source points
        // are scanned once apart and merged per direction: the side's point unless the rim's is
        // farther out, as a scan of the side's points followed by the rim would choose.
        eng::Mesh::Supports kenarda, pozda, negde;
        const Vec3* kenar = pozAday.data() + pozKaynak;
        eng::Mesh::FindSupports(kenar, pozAday.size() - pozKaynak, kenarda);
        eng::Mesh::FindSupports(pozAday.data(), pozKaynak, pozda);
        eng::Mesh::FindSupports(negAday.data(), negAday.size(), negde);
        // Marks of the points taken: the rim's after the side's.
        const std::size_t kenarSayi = pozAday.size() - pozKaynak;
        auto birlestir = [&](const eng::Mesh::Supports& taraf, const Vec3* kaynakta,
                             std::size_t kaynakSayi, std::vector<Vec3>& cikis) {
            cikis.clear();
            cikis.reserve(eng::Mesh::Supports::kDirections);
            alindi.assign(kaynakSayi + kenarSayi, 0);
            for (int k = 0; k < eng::Mesh::Supports::kDirections; ++k) {
                const bool kenardan = kenarda.index[k] >= 0 &&
                                      (taraf.index[k] < 0 || kenarda.reach[k] > taraf.reach[k]);
                if (!kenardan && taraf.index[k] < 0) continue;
                const auto yer =
                    static_cast<std::size_t>(kenardan ? kenarda.index[k] : taraf.index[k]);
                std::uint8_t& alinmis = alindi[kenardan ? kaynakSayi + yer : yer];
                if (alinmis != 0) continue;
                alinmis = 1;
                cikis.push_back(kenardan ? kenar[yer] : kaynakta[yer]);
            }
        };
        birlestir(pozda, pozAday.data(), pozKaynak, poz);
        birlestir(negde, negAday.data(), negAday.size(), neg);
        return;
    }
    for (int i : t.kapakTamponu.cokgenKoseleri)
        negAday.push_back(t.araKapakKayit[static_cast<std::size_t>(i)].pos);
    poz = eng::Mesh::SupportPoints(pozAday);
    neg = eng::Mesh::SupportPoints(negAday);
}

// The pieces' normals carried from the source instead of computed again: a source vertex keeps
// its normal, a cut point takes its edge's normals in the cut's proportion, a cap vertex the
// cap's. The positive piece is in the source's units; `negOlcek` turns a source normal into the
// negative piece's (1/scale). Empty when the source has no normals to carry; all of unit length
// otherwise.
void ParcaNormalleri(const eng::Mesh& kaynak, const KesimTamponu& t, Vec3 negOlcek, Vec3 pozKapak,
                     Vec3 negKapak, std::vector<Karisim>& isler, std::vector<Vec3>& poz,
                     std::vector<Vec3>& neg) {
    const std::vector<Vec3>& kn = kaynak.normals();
    const std::size_t V = t.taraf.size();
    if (kn.size() != V) return;
    const std::size_t pozSayi = t.sagTarafNoktalari.size(), negSayi = t.solTarafNoktalari.size();
    // Sized by a plain block copy of the positions (a resize writes element by element); every
    // slot is overwritten below.
    poz.assign(t.sagTarafNoktalari.begin(), t.sagTarafNoktalari.end());
    neg.assign(t.solTarafNoktalari.begin(), t.solTarafNoktalari.end());
    Vec3* p = poz.data();
    Vec3* n = neg.data();
    std::fill(p + t.sagYuzeyNoktaSayisi, p + pozSayi, pozKapak);
    std::fill(n + t.solYuzeyNoktaSayisi, n + negSayi, negKapak);
    // Both sides in one pass over the source's vertices, one store each and without a branch: a
    // corner no side has goes to a spare.
    Vec3 yedek;
    Vec3* const fazla = &yedek;
    const int* yer = t.yeniIndis.data();
    const std::uint8_t* taraf = t.taraf.data();
    const Vec3* kaynakN = kn.data();
    if (negOlcek != Vec3(1.0f)) {
        for (std::size_t i = 0; i < V; ++i) {
            const bool pozitif = taraf[i] == KesimTamponu::kPozitif;
            const bool yerli = yer[i] >= 0 && (pozitif || taraf[i] == KesimTamponu::kNegatif);
            Vec3* hedef = yerli ? (pozitif ? p : n) + yer[i] : fazla;
            *hedef = pozitif ? kaynakN[i] : kaynakN[i] * negOlcek;
        }
    } else {
        for (std::size_t i = 0; i < V; ++i) {
            const bool pozitif = taraf[i] == KesimTamponu::kPozitif;
            const bool yerli = yer[i] >= 0 && (pozitif || taraf[i] == KesimTamponu::kNegatif);
            *(yerli ? (pozitif ? p : n) + yer[i] : fazla) = kaynakN[i];
        }
    }
    // Unit source normals that no scale turns stay unit: only the cut points' blends need
    // making unit again.
    const bool olcekli = negOlcek != Vec3(1.0f);
    const bool kaynakBirim = kaynak.unitNormals();
    for (const bool pozitif : {true, false}) {
        const bool hepsiniBirimYap = !kaynakBirim || (!pozitif && olcekli);
        const Vec3 olcek = pozitif ? Vec3(1.0f) : negOlcek;
        const auto& noktalar = pozitif ? t.sagTarafNoktalari : t.solTarafNoktalari;
        Vec3* hedef = pozitif ? p : n;
        // The cut points' blends four at a time: the divisions and square roots dominate
        // them, and a vector of four costs about what one does. Each lane takes the same
        // steps as the scalar blend below, which does the rest; a point written twice keeps
        // its last blend, as in order.
        isler.clear();
        for (const KesimTamponu::KesimNoktalari& k : t.kesimNoktalari) {
            const bool kalabalik = k.ciftPozitif == pozitif;
            const int h1 = kalabalik ? k.kalabalik1 : k.tenha1;
            const int h2 = kalabalik ? k.kalabalik2 : k.tenha2;
            if (h1 >= 0) isler.push_back({h1, k.ap1, k.yalniz});
            if (h2 >= 0) isler.push_back({h2, k.ap2, k.yalniz});
        }
        const Vec3* P = t.olcekliNoktalar;
        const Vec3* Q = noktalar.data();
        const bool olcekVar = olcek != Vec3(1.0f);
        std::size_t j = 0;
        for (; j + 4 <= isler.size(); j += 4) {
            Vec3 a[4], b[4], c[4], ka[4], kb[4];
            for (int l = 0; l < 4; ++l) {
                const Karisim& is = isler[j + static_cast<std::size_t>(l)];
                a[l] = P[is.a];
                b[l] = P[is.b];
                c[l] = Q[is.h];
                ka[l] = kn[static_cast<std::size_t>(is.a)];
                kb[l] = kn[static_cast<std::size_t>(is.b)];
            }
            auto sutun = [](const Vec3(&x)[4], int e) {
                return V4{x[0][e], x[1][e], x[2][e], x[3][e]};
            };
            V4 pa[3], ab[3], q[3], na[3], nb[3];
            for (int e = 0; e < 3; ++e) {
                pa[e] = sutun(a, e);
                ab[e] = sutun(b, e) - pa[e];
                q[e] = sutun(c, e);
                na[e] = sutun(ka, e);
                nb[e] = sutun(kb, e);
            }
            const V4 sifir{0.0f, 0.0f, 0.0f, 0.0f}, bir{1.0f, 1.0f, 1.0f, 1.0f};
            const V4 boy2 = (ab[0] * ab[0] + ab[1] * ab[1]) + ab[2] * ab[2];
            const V4 iz =
                ((q[0] - pa[0]) * ab[0] + (q[1] - pa[1]) * ab[1]) + (q[2] - pa[2]) * ab[2];
            V4 u = iz / boy2;
            u = u < sifir ? sifir : u;  // glm::clamp's max, then min
            u = bir < u ? bir : u;
            u = boy2 > sifir ? u : sifir;
            V4 v[3];
            for (int e = 0; e < 3; ++e) {
                v[e] = na[e] * (bir - u) + nb[e] * u;
                if (olcekVar) v[e] = v[e] * olcek[e];
            }
            if (!hepsiniBirimYap) {
                const V4 vv = (v[0] * v[0] + v[1] * v[1]) + v[2] * v[2];
                const V4 enBuyuk = bir * std::numeric_limits<float>::max();
                const I4 olur = (vv > sifir) & (vv <= enBuyuk);  // positive and finite
                const V4 ters = bir / Kok(vv);
                const V4 yukari[3] = {sifir, bir, sifir};  // eng::kUp
                for (int e = 0; e < 3; ++e)
                    v[e] = olur ? v[e] * ters : yukari[e];
            }
            for (int l = 0; l < 4; ++l)
                hedef[isler[j + static_cast<std::size_t>(l)].h] = Vec3(v[0][l], v[1][l], v[2][l]);
        }
        for (; j < isler.size(); ++j) {
            const Karisim& is = isler[j];
            const Vec3 pa = P[is.a];
            const Vec3 ab = P[is.b] - pa;
            const float boy2 = glm::dot(ab, ab);
            const Vec3 q = Q[is.h];
            const float u =
                boy2 > 0.0f ? glm::clamp(glm::dot(q - pa, ab) / boy2, 0.0f, 1.0f) : 0.0f;
            const Vec3 karisim = kn[static_cast<std::size_t>(is.a)] * (1.0f - u) +
                                 kn[static_cast<std::size_t>(is.b)] * u;
            const Vec3 v = olcekVar ? karisim * olcek : karisim;
            hedef[is.h] = hepsiniBirimYap ? v : BirimYoksa(v, eng::kUp);
        }
        if (hepsiniBirimYap) {
            const std::size_t yuzey = pozitif ? t.sagYuzeyNoktaSayisi : t.solYuzeyNoktaSayisi;
            for (std::size_t i = 0; i < yuzey; ++i)
                hedef[i] = BirimYoksa(hedef[i], eng::kUp);
        }
    }
}

// One side's sub-meshes: the surface, then the cap.
std::vector<std::vector<int>> AltMeshler(const KesimTamponu::IndisListesi& yuzey,
                                         const std::vector<int>& kapak) {
    std::vector<std::vector<int>> alt(2);
    alt[0].assign(yuzey.begin(), yuzey.end());
    alt[1] = kapak;
    return alt;
}

// 0, 1, 2, ... as an iterator, so a list of them is written in one pass (resize then iota writes
// it twice).
struct Sayac {
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = const int*;
    using reference = int;
    int i;
    int operator*() const { return i; }
    Sayac& operator++() {
        ++i;
        return *this;
    }
    Sayac operator++(int) { return {i++}; }
    bool operator==(const Sayac&) const = default;
};

// The plane's value at a point, the same float sum for every point.
float Deger(const eng::Plane& bicak, Vec3 p) {
    return (p.x * bicak.normal.x + p.y * bicak.normal.y) + p.z * bicak.normal.z + bicak.distance;
}

}  // namespace

void ParcaYapimi::DuzlemYakinlari(const KesimTamponu& t, const eng::Mesh& kaynak, Vec3 scale,
                                  const eng::Plane& bicak) {
    // Every cut point and the cap's centre lie this close to the plane by the same sum; a
    // source corner at one of their places must too.
    float esik = 0.0f;
    for (const KaydiKolayNokta& k : t.araKapakKayit)
        esik = std::max(esik, std::abs(Deger(bicak, k.pos)));
    // Places that differ by rounding can meet once scaled or divided back by the scale (a few
    // units in the last place of the largest coordinate): the band is that much wider.
    const eng::Bounds& kutu = kaynak.bounds();
    const Vec3 buyuk = (glm::abs(kutu.center) + kutu.extents) * glm::abs(scale);
    esik += 4e-6f * std::max(buyuk.x, std::max(buyuk.y, buyuk.z));
    duzlemde_.clear();
    const std::size_t V = t.taraf.size();
    const float* a = V ? &t.olcekliNoktalar->x : nullptr;
    // Four corners (three vectors of coordinates) at a time, turned into a vector per axis, so
    // each lane takes Deger's own sum in the same order; a group with no corner in the band
    // (nearly all) costs one test.
    const Vec3 n = bicak.normal;
    const V4 nx{n.x, n.x, n.x, n.x}, ny{n.y, n.y, n.y, n.y}, nz{n.z, n.z, n.z, n.z};
    const V4 d{bicak.distance, bicak.distance, bicak.distance, bicak.distance};
    const V4 sinir{esik, esik, esik, esik};
    const I4 isaretsiz{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
    std::size_t i = 0;
    for (; i + 4 <= V; i += 4) {
        const V4 a0 = Yukle(a + 3 * i), a1 = Yukle(a + 3 * i + 4), a2 = Yukle(a + 3 * i + 8);
        const V4 x =
            __builtin_shufflevector(__builtin_shufflevector(a0, a1, 0, 3, 6, 6), a2, 0, 1, 2, 5);
        const V4 y =
            __builtin_shufflevector(__builtin_shufflevector(a0, a1, 1, 4, 7, 7), a2, 0, 1, 2, 6);
        const V4 z =
            __builtin_shufflevector(__builtin_shufflevector(a0, a1, 2, 5, 5, 5), a2, 0, 1, 4, 7);
        const V4 f = (x * nx + y * ny) + z * nz + d;
        const V4 boy = reinterpret_cast<V4>(reinterpret_cast<I4>(f) & isaretsiz);
        const I4 icinde = boy <= sinir;
        if ((icinde[0] | icinde[1] | icinde[2] | icinde[3]) == 0) continue;
        for (int k = 0; k < 4; ++k) {
            if (icinde[k] != 0) duzlemde_.push_back(static_cast<int>(i) + k);
        }
    }
    for (; i < V; ++i) {
        if (std::abs(Deger(bicak, t.olcekliNoktalar[i])) <= esik)
            duzlemde_.push_back(static_cast<int>(i));
    }
}

eng::MeshWeld ParcaYapimi::AyniYerdekiler(const KesimTamponu& t, const eng::MeshWeld& kaynaginki,
                                          bool pozitif, const std::vector<Vec3>& noktalar) {
    const std::size_t N = noktalar.size();
    // A source vertex's place in this piece, or -1 when it went to the other one.
    const std::uint8_t buTaraf = pozitif ? KesimTamponu::kPozitif : KesimTamponu::kNegatif;
    auto indis = [&t, buTaraf](std::size_t i) {
        return t.taraf[i] == buTaraf ? t.yeniIndis[i] : -1;
    };
    const std::size_t yuzey = pozitif ? t.sagYuzeyNoktaSayisi : t.solYuzeyNoktaSayisi;
    isaret_.assign(N, 0);
    std::uint8_t* isaret = isaret_.data();
    auto isaretle = [isaret](int v) {
        if (v >= 0) isaret[v] = 1;
    };
    if (kaynaginki.roots.size() == t.yeniIndis.size()) {
        for (int i : kaynaginki.shared)
            isaretle(indis(static_cast<std::size_t>(i)));
    }
    for (int i : duzlemde_)
        isaretle(indis(static_cast<std::size_t>(i)));
    for (const KesimTamponu::KesimNoktalari& k : t.kesimNoktalari) {
        const bool kalabalik = k.ciftPozitif == pozitif;
        isaretle(kalabalik ? k.kalabalik1 : k.tenha1);
        isaretle(kalabalik ? k.kalabalik2 : k.tenha2);
    }
    // The surface's marked corners eight marks a word (most words of a large piece are clear),
    // then the whole cap.
    const std::size_t yuzeyde = std::min(yuzey, N);
    uyeler_.resize(N + 1);
    int* uye = uyeler_.data();
    std::size_t sayi = 0;
    std::size_t i = 0;
    for (; i + 8 <= yuzeyde; i += 8) {
        std::uint64_t kelime;
        std::memcpy(&kelime, isaret + i, sizeof kelime);
        for (; kelime != 0; kelime &= kelime - 1)  // a mark is the lowest bit of its byte
            uye[sayi++] = static_cast<int>(i) + (__builtin_ctzll(kelime) >> 3);
    }
    for (; i < yuzeyde; ++i) {
        uye[sayi] = static_cast<int>(i);
        sayi += isaret[i];
    }
    for (; i < N; ++i)
        uye[sayi++] = static_cast<int>(i);
    uyeler_.resize(sayi);
    tablo_.Group(noktalar, uyeler_.data(), uyeler_.size());
    eng::MeshWeld w;
    w.roots.assign(Sayac{0}, Sayac{static_cast<int>(N)});
    // Through plain pointers and without a branch: a push_back stores the list's end, a
    // pointer that could alias the table's, and every look-up would be reloaded after it.
    const std::size_t m = uyeler_.size();
    w.shared.resize(m);
    const int* uyeSirasi = uyeler_.data();
    int* kok = w.roots.data();
    int* ortak = w.shared.data();
    std::size_t ortakSayi = 0;
    for (std::size_t j = 0; j < m; ++j) {
        const int v = uyeSirasi[j];
        kok[static_cast<std::size_t>(v)] = uyeSirasi[static_cast<std::size_t>(tablo_.first(j))];
        ortak[ortakSayi] = v;
        ortakSayi += tablo_.shared(j) ? 1 : 0;
    }
    w.shared.resize(ortakSayi);
    return w;
}

void ParcaYapimi::Yap(const KesimTamponu& t, const eng::Mesh& kaynak, Vec3 scale,
                      const eng::Plane& bicak, std::shared_ptr<eng::Mesh>& poz,
                      std::shared_ptr<eng::Mesh>& neg) {
    eng::Mesh::TrustedGeometry p, n;
    if (scale != Vec3(1.0f)) {
        p.finiteVertices = Konumlar<true>(t.sagTarafNoktalari, scale, p.vertices, p.min, p.max);
    } else {  // x / 1 = x
        p.finiteVertices = Konumlar<false>(t.sagTarafNoktalari, scale, p.vertices, p.min, p.max);
    }
    n.finiteVertices = Konumlar<false>(t.solTarafNoktalari, scale, n.vertices, n.min, n.max);
    ParcaKabuklari(kaynak, scale, bicak, t, pozAday_, negAday_, alindi_, p.hullPoints,
                   n.hullPoints);
    // The negative piece is in scaled units, the positive one in the source's: normals go
    // through the inverse scale to the first, and the cap's normal through the scale to the
    // second.
    const Vec3 kn = bicak.normal;
    ParcaNormalleri(kaynak, t, 1.0f / scale, BirimYoksa(-kn * scale, eng::kUp),
                    BirimYoksa(kn, eng::kUp), isler_, p.normals, n.normals);
    p.unitNormals = n.unitNormals = true;
    p.subMeshes = AltMeshler(t.sagTarafUcgenleri, t.kapak.pozUcgenler);
    n.subMeshes = AltMeshler(t.solTarafUcgenleri, t.kapak.negUcgenler);
    const eng::MeshWeld& kaynaginki = kaynak.weld();
    DuzlemYakinlari(t, kaynak, scale, bicak);
    p.weld = AyniYerdekiler(t, kaynaginki, true, p.vertices);
    n.weld = AyniYerdekiler(t, kaynaginki, false, n.vertices);

    const bool normalVar = !p.normals.empty();
    poz = std::make_shared<eng::Mesh>();
    poz->SetTrustedGeometry(std::move(p));
    neg = std::make_shared<eng::Mesh>();
    neg->SetTrustedGeometry(std::move(n));
    // Without normals of the source to carry over, they are computed from the piece.
    if (!normalVar) {
        poz->RecalculateNormals();
        neg->RecalculateNormals();
    }
}

}  // namespace game
