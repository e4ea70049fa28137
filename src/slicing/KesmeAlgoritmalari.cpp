#include "slicing/KesmeAlgoritmalari.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#include "slicing/IlkKullanimTablosu.hpp"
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

// The classes of whole triangles (the sum of their corners' sides: all negative or all
// positive); a bad corner (4) makes any sum larger.
constexpr unsigned kButun = 1u << 0 | 1u << 3;

// While the whole triangles are numbered, a vertex's place word holds its place times 16 plus
// its side, so the triangle pass reads one table: the sum of three words is the triangle's class
// in its low four bits (at most 12), the place is the word shifted down. Not placed: -1.
constexpr int kYersiz = -16;

// The side of a scaled vertex: 0 negative, 1 positive, 4 when it is not finite. No branch: x * 0
// is 0 exactly for finite x, NaN otherwise. The sum runs as glm::dot's does.
std::uint8_t Taraf(float x, float y, float z, Vec3 n, float d) {
    const bool pozitif = (n.x * x + n.y * y) + n.z * z + d > 0.0f;
    const bool sonlu = (x * 0.0f + y * 0.0f) + z * 0.0f == 0.0f;
    return sonlu ? static_cast<std::uint8_t>(pozitif) : KesimTamponu::kGecersiz;
}

#if defined(__SSE2__)
// Four sides at a time from the movemasks of "positive" (low four bits) and "finite" (high four).
constexpr std::array<std::uint32_t, 256> kDortTaraf = [] {
    std::array<std::uint32_t, 256> tablo{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint32_t w = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const std::uint32_t b = (i >> (4 + k)) & 1u ? (i >> k) & 1u : KesimTamponu::kGecersiz;
            w |= b << (8 * k);
        }
        tablo[i] = w;
    }
    return tablo;
}();
#endif

// The mesh's vertices times the scale (kept only when the scale is not 1) and the side of each,
// four vertices at a time where the target has SSE2 (the same operations in the same order, so
// the same bits as one at a time).
template <bool kOlcekli>
void SiniflaVeOlcekle(KesimTamponu& t, const Vec3* kaynak, std::size_t V, Vec3 scale, Vec3 n,
                      float d) {
    const float* giris = reinterpret_cast<const float*>(kaynak);
    float* genis = reinterpret_cast<float*>(t.genisletilmisNoktalar.data());
    std::uint8_t* taraf = t.taraf.data();
    int* yer = t.yeniIndis.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i yersiz = _mm_set1_epi32(kYersiz), sifirI = _mm_setzero_si128();
    // Twelve floats are four vertices (x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3).
    const __m128 olcekA = _mm_setr_ps(scale.x, scale.y, scale.z, scale.x);
    const __m128 olcekB = _mm_setr_ps(scale.y, scale.z, scale.x, scale.y);
    const __m128 olcekC = _mm_setr_ps(scale.z, scale.x, scale.y, scale.z);
    const __m128 nx = _mm_set1_ps(n.x), ny = _mm_set1_ps(n.y), nz = _mm_set1_ps(n.z);
    const __m128 dd = _mm_set1_ps(d), sifir = _mm_setzero_ps();
    for (; i + 4 <= V; i += 4) {
        __m128 a = _mm_loadu_ps(giris + 3 * i);
        __m128 b = _mm_loadu_ps(giris + 3 * i + 4);
        __m128 c = _mm_loadu_ps(giris + 3 * i + 8);
        if constexpr (kOlcekli) {
            a = _mm_mul_ps(a, olcekA);
            b = _mm_mul_ps(b, olcekB);
            c = _mm_mul_ps(c, olcekC);
            _mm_storeu_ps(genis + 3 * i, a);
            _mm_storeu_ps(genis + 3 * i + 4, b);
            _mm_storeu_ps(genis + 3 * i + 8, c);
        }
        const __m128 x2x3 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2));
        const __m128 x = _mm_shuffle_ps(a, x2x3, _MM_SHUFFLE(2, 0, 3, 0));
        const __m128 y0y1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1));
        const __m128 y2y3 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3));
        const __m128 y = _mm_shuffle_ps(y0y1, y2y3, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 z0z1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2));
        const __m128 z = _mm_shuffle_ps(z0z1, c, _MM_SHUFFLE(3, 0, 2, 0));
        const __m128 uzaklik = _mm_add_ps(
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx, x), _mm_mul_ps(ny, y)), _mm_mul_ps(nz, z)), dd);
        const __m128 sonlu =
            _mm_cmpeq_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(x, sifir), _mm_mul_ps(y, sifir)),
                                    _mm_mul_ps(z, sifir)),
                         sifir);
        const int maske =
            _mm_movemask_ps(_mm_cmpgt_ps(uzaklik, sifir)) | (_mm_movemask_ps(sonlu) << 4);
        const std::uint32_t dort = kDortTaraf[static_cast<std::size_t>(maske)];
        std::memcpy(taraf + i, &dort, 4);
        const __m128i baytlar = _mm_cvtsi32_si128(static_cast<int>(dort));
        const __m128i kelimeler = _mm_unpacklo_epi16(_mm_unpacklo_epi8(baytlar, sifirI), sifirI);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(yer + i), _mm_or_si128(kelimeler, yersiz));
    }
#endif
    for (; i < V; ++i) {
        float x = giris[3 * i], y = giris[3 * i + 1], z = giris[3 * i + 2];
        if constexpr (kOlcekli) {
            x *= scale.x;
            y *= scale.y;
            z *= scale.z;
            genis[3 * i] = x;
            genis[3 * i + 1] = y;
            genis[3 * i + 2] = z;
        }
        taraf[i] = Taraf(x, y, z, n, d);
        yer[i] = kYersiz | taraf[i];
    }
}

// The three indices of a triangle by the number of one of its corners.
const int* UcgeninIndisleri(const KesimTamponu& t, std::uint32_t kose) {
    for (const KesimTamponu::KoseAraligi& a : t.araliklar) {
        if (kose - a.ilk < a.adet) return a.indisler + (kose - a.ilk) / 3 * 3;
    }
    return nullptr;
}

// A vertex whose first triangle is not whole waits for its first corner in a whole triangle
// (none: it is placed with the crossing triangles, if at all).
void Ertele(KesimTamponu& t, const IlkKullanimTablosu& tablo, const IlkKullanimTablosu::Giris& g) {
    const std::uint8_t* taraf = t.taraf.data();
    if (taraf[g.nokta] == KesimTamponu::kGecersiz) return;
    for (std::uint32_t k = tablo.sonrakiKullanim[g.kose]; k != IlkKullanimTablosu::kSon;
         k = tablo.sonrakiKullanim[k]) {
        const int* u = UcgeninIndisleri(t, k);
        if ((kButun >> (0u + taraf[u[0]] + taraf[u[1]] + taraf[u[2]])) & 1u) {
            t.bekleyenler.push_back(std::uint64_t{k} << 32 | g.nokta);
            std::push_heap(t.bekleyenler.begin(), t.bekleyenler.end(), std::greater<>());
            return;
        }
    }
}

// A vertex to the end of both side lists (the positions as one 16-byte write where the target
// has SSE2: the fourth float lands in the next slot or the lists' spare one); only its side's
// count moves on, so there is no branch on the side.
#if defined(__SSE2__)
using Konum = __m128;
inline Konum KonumOku(const Vec3& p) {
    const __m128 xy = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p.x)));
    return _mm_movelh_ps(xy, _mm_load_ss(&p.z));
}
#else
using Konum = Vec3;
inline Konum KonumOku(const Vec3& p) {
    return p;
}
#endif

inline void YerVer(std::uint32_t v, std::size_t s, Konum p, int* yeni, Vec3* sol, Vec3* sag,
                   std::size_t& nSol, std::size_t& nSag) {
    yeni[v] = static_cast<int>((s ? nSag : nSol) * 16 + s);
#if defined(__SSE2__)
    _mm_storeu_ps(&sol[nSol].x, p);
    _mm_storeu_ps(&sag[nSag].x, p);
#else
    sol[nSol] = p;
    sag[nSag] = p;
#endif
    nSol += 1 - s;
    nSag += s;
}

// A table entry's position times the scale: the same product the sides pass makes.
template <bool kOlcekli>
inline Konum GirisKonumu(const IlkKullanimTablosu::Giris& g, Vec3 olcek) {
#if defined(__SSE2__)
    const __m128 p = _mm_load_ps(&g.x);
    if constexpr (kOlcekli) return _mm_mul_ps(p, _mm_setr_ps(olcek.x, olcek.y, olcek.z, 0.0f));
    return p;
#else
    const Vec3 p(g.x, g.y, g.z);
    if constexpr (kOlcekli) return p * olcek;
    return p;
#endif
}

// Each side's vertices in the order of their first use by the side's whole triangles: the
// side's list and each vertex's place in it. The mesh's table has the used vertices in the
// order of their first use; a vertex whose first triangle is whole is placed right there, the
// few others (on crossing triangles) wait in a heap for their corner. The loop over the table
// stops only for those, so it keeps its state in registers.
template <bool kOlcekli>
void Numarala(KesimTamponu& t, const IlkKullanimTablosu& tablo, Vec3 olcek) {
    using Giris = IlkKullanimTablosu::Giris;
    const Vec3* const genis = t.olcekliNoktalar;
    const std::uint8_t* const taraf = t.taraf.data();
    int* const yeni = t.yeniIndis.data();
    Vec3* const sol = t.solTarafNoktalari.data();
    Vec3* const sag = t.sagTarafNoktalari.data();
    std::size_t nSol = 0, nSag = 0;
    std::vector<std::uint64_t>& bekleyen = t.bekleyenler;
    const Giris* g = tablo.girisler.data();
    const Giris* const son = g + tablo.girisler.size();
    // The walk stops before the first entry after the first waiting corner.
    std::uint32_t siradaki = IlkKullanimTablosu::kSon;
    const Giris* dur = son;
    auto durakBul = [&] {
        if (bekleyen.empty()) {
            siradaki = IlkKullanimTablosu::kSon;
            dur = son;
            return;
        }
        siradaki = static_cast<std::uint32_t>(bekleyen.front() >> 32);
        // Galloping from here: in a mesh whose triangles come in order the corner is near.
        const Giris* alt = g;
        const Giris* ust = g;
        for (std::size_t adim = 1; ust != son && ust->kose < siradaki; adim *= 2) {
            alt = ust;
            ust = static_cast<std::size_t>(son - ust) > adim ? ust + adim : son;
        }
        dur = std::upper_bound(alt, ust, siradaki,
                               [](std::uint32_t k, const Giris& e) { return k < e.kose; });
    };
    for (;;) {
        std::size_t a = nSol, b = nSag;
        for (; g != dur; ++g) {
            const std::size_t s = taraf[g->nokta];
            const std::size_t toplam = s + taraf[g->diger1] + taraf[g->diger2];
            if (!((kButun >> toplam) & 1u)) [[unlikely]]
                break;
            YerVer(g->nokta, s, GirisKonumu<kOlcekli>(*g, olcek), yeni, sol, sag, a, b);
        }
        nSol = a;
        nSag = b;
        if (g == dur) {
            // The waiting vertices whose turn it is.
            const std::uint32_t kose = g != son ? g->kose : IlkKullanimTablosu::kSon;
            while (!bekleyen.empty() && (bekleyen.front() >> 32) < kose) {
                const auto v = static_cast<std::uint32_t>(bekleyen.front());
                std::pop_heap(bekleyen.begin(), bekleyen.end(), std::greater<>());
                bekleyen.pop_back();
                YerVer(v, taraf[v], KonumOku(genis[v]), yeni, sol, sag, nSol, nSag);
            }
            if (g == son) break;
            durakBul();
            continue;
        }
        // g's first triangle is not whole.
        Ertele(t, tablo, *g);
        ++g;
        if (!bekleyen.empty() && (bekleyen.front() >> 32) < siradaki) durakBul();
    }
    t.solTarafNoktalari.resize(nSol);
    t.sagTarafNoktalari.resize(nSag);
}

// By a triangle's class, how far each side's triangle list moves on: 3 for a whole triangle of
// that side.
constexpr std::array<std::uint8_t, 16> kSolAdimi{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 16> kSagAdimi{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The whole triangles to their sides by look-up of the new places, and the crossing ones
// collected in mesh order. No branch on the side: each triangle is written to both lists and
// only its side's cursor moves on (cheaper than picking the list); a triangle that is not whole
// is overwritten by the next, and the branch on it is rare.
void UcgenleriYaz(KesimTamponu& t) {
    int* const yeni = t.yeniIndis.data();
    int* const sol = t.solTarafUcgenleri.data();
    int* const sag = t.sagTarafUcgenleri.data();
    // Crossing triangles by the number of their first corner at first: copying their indices
    // here would have the compiler load every triangle's indices as a vector.
    std::uint32_t* const karisik = t.karisikKoseler.data();
    std::size_t nSol = 0, nSag = 0, nKarisik = 0;
    for (const KesimTamponu::KoseAraligi& a : t.araliklar) {
        for (const int *u = a.indisler, *son = a.indisler + a.adet; u != son; u += 3) {
            const int x = yeni[u[0]], y = yeni[u[1]], z = yeni[u[2]];
            const unsigned toplam =
                (static_cast<unsigned>(x) + static_cast<unsigned>(y) + static_cast<unsigned>(z)) &
                15u;
            if (toplam - 1u < 2u) [[unlikely]]
                karisik[nKarisik++] =
                    static_cast<std::uint32_t>(a.ilk + static_cast<std::size_t>(u - a.indisler));
#if defined(__SSE2__)
            // One 16-byte write per list (its fourth int is overwritten by the next triangle or
            // lands in the lists' spare slot).
            const __m128i xy = _mm_unpacklo_epi32(_mm_cvtsi32_si128(x), _mm_cvtsi32_si128(y));
            const __m128i xyz = _mm_srai_epi32(_mm_unpacklo_epi64(xy, _mm_cvtsi32_si128(z)), 4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sol + nSol), xyz);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sag + nSag), xyz);
#else
            sol[nSol] = x >> 4;
            sol[nSol + 1] = y >> 4;
            sol[nSol + 2] = z >> 4;
            sag[nSag] = x >> 4;
            sag[nSag + 1] = y >> 4;
            sag[nSag + 2] = z >> 4;
#endif
            nSol += kSolAdimi[toplam];
            nSag += kSagAdimi[toplam];
        }
    }
    t.solTarafUcgenleri.resize(nSol);
    t.sagTarafUcgenleri.resize(nSag);
    t.karisik.resize(nKarisik);
    for (std::size_t i = 0; i < nKarisik; ++i) {
        const int* u = UcgeninIndisleri(t, karisik[i]);
        t.karisik[i] = {u[0], u[1], u[2]};
    }
    // Back to plain places for the crossing triangles and the pieces.
    for (std::size_t v = 0, V = t.yeniIndis.size(); v < V; ++v)
        yeni[v] >>= 4;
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
    t.araliklar.clear();
    if (!gecerli) {
        t.Hazirla(0, 0);
        return false;
    }
    std::size_t koseSayisi = 0;
    for (int alt = 0; alt < mesh.subMeshCount(); ++alt) {
        const std::vector<int>& ucgenler = mesh.GetTriangles(alt);
        const std::size_t adet = ucgenler.size() / 3 * 3;
        t.araliklar.push_back({ucgenler.data(), adet, koseSayisi});
        koseSayisi += adet;
    }
    t.Hazirla(V, I);
    const IlkKullanimTablosu& tablo = IlkKullanimTablosu::Al(mesh);

    if (scale == Vec3(1.0f)) {
        SiniflaVeOlcekle<false>(t, kaynak.data(), V, scale, n, d);
        t.olcekliNoktalar = kaynak.data();
    } else {
        SiniflaVeOlcekle<true>(t, kaynak.data(), V, scale, n, d);
        t.olcekliNoktalar = t.genisletilmisNoktalar.data();
    }
    if (scale == Vec3(1.0f)) {
        Numarala<false>(t, tablo, scale);
    } else {
        Numarala<true>(t, tablo, scale);
    }
    UcgenleriYaz(t);

    // Crossing triangles come after all whole ones, in mesh order: their corners are placed on
    // their first use as before, cut points always new.
    const Vec3* genis = t.olcekliNoktalar;
    const std::uint8_t* taraf = t.taraf.data();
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
        KesimTamponu::NoktaListesi& kalabalikTarafNoktalari =
            ciftPozitif ? t.sagTarafNoktalari : t.solTarafNoktalari;
        KesimTamponu::IndisListesi& kalabalikTarafUcgenleri =
            ciftPozitif ? t.sagTarafUcgenleri : t.solTarafUcgenleri;
        KesimTamponu::NoktaListesi& tenhaTarafNoktalari =
            ciftPozitif ? t.solTarafNoktalari : t.sagTarafNoktalari;
        KesimTamponu::IndisListesi& tenhaTarafUcgenleri =
            ciftPozitif ? t.solTarafUcgenleri : t.sagTarafUcgenleri;

        Ext::SurayaEkle(t.Kopya(ap1), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(t.Kopya(ap2), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e2, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(t.Kopya(ap1), kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e2, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        Ext::SurayaEkle(e1, kalabalikTarafNoktalari, kalabalikTarafUcgenleri);
        KesimTamponu::KesimNoktalari yer{ap1, ap2, yalniz, e1.indis, e2.indis, 0, 0, ciftPozitif};
        e1.indis = -1;
        e2.indis = -1;
        Ext::SurayaEkle(e2, tenhaTarafNoktalari, tenhaTarafUcgenleri);
        Ext::SurayaEkle(t.Kopya(yalniz), tenhaTarafNoktalari, tenhaTarafUcgenleri);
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
