#include "slicing/Ext.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace game {

KapakUcgenCifti Ext::KapakOlusturUcgenleriDondur(std::vector<KaydiKolayNokta>& kapakNoktalari,
                                                 eng::Vec3 kapakDuzlemiNormali,
                                                 std::vector<eng::Vec3>& negn,
                                                 std::vector<eng::Vec3>& pozn) {
    KapakUcgenCifti sonuc;
    KapakTamponu tampon;
    KapakOlusturUcgenleriDondur(kapakNoktalari, kapakDuzlemiNormali, negn, pozn, sonuc, tampon);
    return sonuc;
}

namespace {

// Rounding of the cut points and of the projection stays below this share of the largest
// coordinate; points closer than that to a line count as on it.
constexpr double kPayi = 2e-6;
// A cut point on an edge that runs almost in the plane can land anywhere along it; the dent it
// leaves in a convex section stays below this share.
constexpr double kGevsekPayi = 1e-3;
// Sections smaller than this share of the largest coordinate are all rounding.
constexpr double kKucukPayi = 1e-4;

double Tolerans(const std::vector<SiralamasiKolayN2>& noktalar) {
    double enBuyuk = 0.0;
    for (const SiralamasiKolayN2& p : noktalar) {
        enBuyuk = std::max({enBuyuk, std::abs(static_cast<double>(p.vector.x)),
                            std::abs(static_cast<double>(p.vector.y))});
    }
    return kPayi * enBuyuk;
}

glm::dvec2 Cift(const SiralamasiKolayN2& p) {
    return {p.vector.x, p.vector.y};
}

double Capraz(glm::dvec2 a, glm::dvec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Distance of b from the line a -> c, positive on its left (inside a counter-clockwise rim).
double SolUzaklik(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    const glm::dvec2 ac = c - a;
    const double boy = glm::length(ac);
    return boy > 0.0 ? Capraz(ac, b - a) / boy : 0.0;
}

// A measure that grows with the angle of (dx, dy), from 0 up to 4 around the circle: cheaper
// than atan2 and exact enough in double to order points a few ulps apart.
double SahteAci(double dx, double dy) {
    if (dy >= 0.0) return dx >= 0.0 ? dy / (dx + dy) : 1.0 + (-dx) / (dy - dx);
    return dx <= 0.0 ? 2.0 + (-dy) / (-dx - dy) : 3.0 + dx / (dx - dy);
}

// Left-most record, of several the top-most, the last of equal ones.
std::size_t EnSolSirasi(const std::vector<SiralamasiKolayN2>& list) {
    std::size_t best = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const eng::Vec2 p = list[i].vector;
        const eng::Vec2 b = list[best].vector;
        if (p.x < b.x || (p.x == b.x && p.y >= b.y)) best = i;
    }
    return best;
}

std::uint32_t Bitler(float v) {
    return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v);  // -0 meets +0
}

bool AyniYer(eng::Vec3 a, eng::Vec3 b) {
    return Bitler(a.x) == Bitler(b.x) && Bitler(a.y) == Bitler(b.y) && Bitler(a.z) == Bitler(b.z);
}

float FloatIcinde(double v) {
    return static_cast<float>(std::clamp(v, -3.4e38, 3.4e38));
}

}  // namespace

bool Ext::KoseleriBul(std::vector<KaydiKolayNokta>& kapakNoktalari, eng::Vec3 normal,
                      KapakTamponu& tampon) {
    tampon.cokgenKoseleri.clear();
    if (kapakNoktalari.empty()) return false;  // nothing to close

    for (std::size_t i = 0; i < kapakNoktalari.size(); ++i) {
        kapakNoktalari[i].indis = static_cast<int>(i);
    }
    bool reverse = false;
    Projeksiyon(kapakNoktalari, normal, reverse, tampon.izdusum);
    SiralamasiKolayN2 merkez;
    eng::Vec3 merkez3(0.0f);
    const bool alanVar = MerkezBul(tampon.izdusum, kapakNoktalari, merkez, merkez3);
    if (HalkaBul(kapakNoktalari, tampon.izdusum, reverse, alanVar ? &merkez : nullptr, tampon.kabuk,
                 tampon)) {
        // The ring runs as the negative piece's rim: that cap is its fan backwards.
        reverse = false;
        if (!alanVar) {
            glm::dvec3 toplam(0.0);
            for (const SiralamasiKolayN2& k : tampon.kabuk)
                toplam += glm::dvec3(kapakNoktalari[static_cast<std::size_t>(k.indis)].pos);
            merkez3 = eng::Vec3(toplam / static_cast<double>(tampon.kabuk.size()));
        }
    } else {
        if (!alanVar) return reverse;
        AciyaGoreSirala(tampon.izdusum, merkez, tampon.sirali, tampon.anahtarlar);
        HullFromSorted(tampon.sirali, tampon.kabuk);
        if (tampon.kabuk.size() < 3) return reverse;
    }

    if (HepsiKose(tampon.kabuk)) {
        for (const SiralamasiKolayN2& k : tampon.kabuk)
            tampon.cokgenKoseleri.push_back(k.indis);
        return reverse;
    }
    // Points along the edges: a fan from one of them would have flat triangles; from the centre
    // every triangle has area, and the rim still passes through all of them.
    const int merkezSirasi = static_cast<int>(kapakNoktalari.size());
    kapakNoktalari.emplace_back(merkez3);
    kapakNoktalari.back().indis = merkezSirasi;
    tampon.cokgenKoseleri.push_back(merkezSirasi);
    for (const SiralamasiKolayN2& k : tampon.kabuk)
        tampon.cokgenKoseleri.push_back(k.indis);
    tampon.cokgenKoseleri.push_back(tampon.kabuk.front().indis);
    return reverse;
}

std::vector<SiralamasiKolayN2> Ext::Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar,
                                                eng::Vec3 bicakNormali, bool& reverse) {
    std::vector<SiralamasiKolayN2> sonuc;
    Projeksiyon(noktalar, bicakNormali, reverse, sonuc);
    return sonuc;
}

void Ext::Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar, eng::Vec3 bicakNormali,
                      bool& reverse, std::vector<SiralamasiKolayN2>& sonuc) {
    sonuc.clear();
    sonuc.reserve(noktalar.size());
    const eng::Vec3 n = bicakNormali;
    const int eksen = n.y != 0.0f ? 1 : (n.x != 0.0f ? 0 : 2);
    const glm::dvec3 nd(n);
    const double boy = glm::length(nd);
    // Dropping an axis shrinks the section by that component of the unit normal: harmless down
    // to a half, ruinous near zero, where rounding folds the section onto a line.
    const bool eksenYeter = !(boy > 0.0 && std::isfinite(boy)) || std::abs(nd[eksen]) >= 0.5 * boy;
    if (eksenYeter && eksen == 1) {
        reverse = n.y < 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.x, p.pos.z, p.indis);
    } else if (eksenYeter && eksen == 0) {
        reverse = n.x < 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.z, p.pos.y, p.indis);
    } else if (eksenYeter) {
        reverse = n.z > 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.x, p.pos.y, p.indis);
    } else {
        // Two unit axes of the plane with u x v = n: a counter-clockwise polygon faces along n.
        const glm::dvec3 birim = nd / boy;
        const glm::dvec3 a = glm::abs(birim);
        const glm::dvec3 eksenYonu = a.x <= a.y && a.x <= a.z ? glm::dvec3(1, 0, 0)
                                     : a.y <= a.z             ? glm::dvec3(0, 1, 0)
                                                              : glm::dvec3(0, 0, 1);
        const glm::dvec3 u = glm::normalize(glm::cross(birim, eksenYonu));
        const glm::dvec3 v = glm::cross(birim, u);
        reverse = true;
        for (const KaydiKolayNokta& p : noktalar) {
            const glm::dvec3 q(p.pos);
            sonuc.emplace_back(FloatIcinde(glm::dot(q, u)), FloatIcinde(glm::dot(q, v)), p.indis);
        }
    }
}

SiralamasiKolayN2 Ext::PopLeftMost(std::vector<SiralamasiKolayN2>& list) {
    if (list.empty()) return {};
    const std::size_t best = EnSolSirasi(list);
    const SiralamasiKolayN2 enSol = list[best];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
    return enSol;
}

bool Ext::MerkezBul(const std::vector<SiralamasiKolayN2>& noktalar,
                    const std::vector<KaydiKolayNokta>& kaynak, SiralamasiKolayN2& merkez,
                    eng::Vec3& merkez3) {
    if (noktalar.size() < 3) return false;
    // The hull's length (a, b: the left-most point and the point farthest from it) and its
    // widest points on either side of it (sol, sag): the quadrilateral a, sag, b, sol lies inside
    // the hull and is as wide as it, however long and thin the section.
    const std::size_t a = EnSolSirasi(noktalar);
    const glm::dvec2 pa = Cift(noktalar[a]);
    std::size_t b = a;
    double enUzak = 0.0;
    for (std::size_t i = 0; i < noktalar.size(); ++i) {
        const glm::dvec2 d = Cift(noktalar[i]) - pa;
        const double uzak = glm::dot(d, d);
        if (uzak > enUzak) enUzak = uzak, b = i;
    }
    if (!(enUzak > 0.0) || !std::isfinite(enUzak)) return false;
    const glm::dvec2 ab = Cift(noktalar[b]) - pa;
    std::size_t sol = a, sag = a;
    double enSol = 0.0, enSag = 0.0;
    for (std::size_t i = 0; i < noktalar.size(); ++i) {
        const double c = Capraz(ab, Cift(noktalar[i]) - pa);
        if (c > enSol) enSol = c, sol = i;
        if (c < enSag) enSag = c, sag = i;
    }
    const double boy = std::sqrt(enUzak);
    // No wider than rounding: the points lie on a line (or a spot) and close nothing.
    if (!((enSol - enSag) / boy > 4.0 * Tolerans(noktalar))) return false;

    // Centre of the quadrilateral: its two triangles a-sag-b and a-b-sol weighted by area;
    // the same weights on the 3D points give the centre's place in the plane.
    auto konum = [&](std::size_t i) {
        return glm::dvec3(kaynak[static_cast<std::size_t>(noktalar[i].indis)].pos);
    };
    const double wSag = -enSag, wSol = enSol, toplam = wSag + wSol;
    const glm::dvec2 m = (wSag * (pa + Cift(noktalar[sag]) + Cift(noktalar[b])) +
                          wSol * (pa + Cift(noktalar[b]) + Cift(noktalar[sol]))) /
                         (3.0 * toplam);
    const glm::dvec3 m3 =
        (wSag * (konum(a) + konum(sag) + konum(b)) + wSol * (konum(a) + konum(b) + konum(sol))) /
        (3.0 * toplam);
    merkez = SiralamasiKolayN2(FloatIcinde(m.x), FloatIcinde(m.y), -1);
    merkez3 = eng::Vec3(FloatIcinde(m3.x), FloatIcinde(m3.y), FloatIcinde(m3.z));
    return true;
}

bool Ext::HalkaBul(const std::vector<KaydiKolayNokta>& kapakNoktalari,
                   const std::vector<SiralamasiKolayN2>& izdusum, bool reverse,
                   const SiralamasiKolayN2* merkez, std::vector<SiralamasiKolayN2>& halka,
                   KapakTamponu& tampon) {
    halka.clear();
    const std::size_t n = kapakNoktalari.size();
    if (n < 6 || n % 2 != 0 || izdusum.size() != n) return false;

    // Segment ends by exact position (both triangles on an edge make the same cut point).
    // Kept between cappings: slots of earlier ones are told apart by their stamp.
    std::vector<HalkaGozu>& tablo = tampon.halkaTablosu;
    std::size_t boyut = std::max<std::size_t>(tablo.size(), 16);
    while (boyut < 2 * n)
        boyut *= 2;
    if (boyut != tablo.size() || ++tampon.halkaDamgasi == 0) {
        tablo.assign(boyut, HalkaGozu{});
        tampon.halkaDamgasi = 1;
    }
    const std::uint32_t damga = tampon.halkaDamgasi;
    // The filled slots, so the walks below visit them in table order without passing the rest.
    std::vector<std::uint64_t>& dolu = tampon.halkaDolu;
    dolu.assign(boyut / 64 + 1, 0);
    auto doluGozler = [&](auto&& f) {
        for (std::size_t w = 0; w < dolu.size(); ++w) {
            for (std::uint64_t bitler = dolu[w]; bitler; bitler &= bitler - 1) {
                if (!f(tablo[w * 64 + static_cast<std::size_t>(std::countr_zero(bitler))])) {
                    return false;
                }
            }
        }
        return true;
    };
    auto goz = [&](eng::Vec3 p) -> HalkaGozu& {
        const std::uint32_t x = Bitler(p.x), y = Bitler(p.y), z = Bitler(p.z);
        std::uint64_t h = (std::uint64_t(x) << 32 | y) ^ (std::uint64_t(z) * 0x9E3779B97F4A7C15ull);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        for (std::size_t i = static_cast<std::size_t>(h) & (boyut - 1);;
             i = (i + 1) & (boyut - 1)) {
            HalkaGozu& g = tablo[i];
            if (g.damga != damga) {
                g = HalkaGozu{x, y, z, damga};
                dolu[i / 64] |= std::uint64_t{1} << (i % 64);
                return g;
            }
            if (g.x == x && g.y == y && g.z == z) return g;
        }
    };
    auto konum = [&](int r) { return kapakNoktalari[static_cast<std::size_t>(r)].pos; };
    for (std::size_t r = 0; r < n; ++r) {
        if (AyniYer(kapakNoktalari[r].pos, kapakNoktalari[r ^ 1].pos)) continue;  // no length
        HalkaGozu& g = goz(kapakNoktalari[r].pos);
        if (g.sayi == 4) return false;
        g.uclar[g.sayi++] = static_cast<int>(r);
    }
    auto cikar = [](HalkaGozu& g, int r) {
        for (int i = 0; i < g.sayi; ++i) {
            if (g.uclar[i] == r) {
                g.uclar[i] = g.uclar[--g.sayi];
                return;
            }
        }
    };
    // A segment and one back between exactly the same two points: their surface edges meet each
    // other, so both leave the ring.
    doluGozler([&](HalkaGozu& g) {
        if (g.sayi != 4) return true;
        for (int i = 0; i < 4 && g.sayi == 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                const int a = g.uclar[i], b = g.uclar[j];
                if ((a & 1) == (b & 1) || !AyniYer(konum(a ^ 1), konum(b ^ 1))) continue;
                HalkaGozu& obur = goz(konum(a ^ 1));
                cikar(obur, a ^ 1);
                cikar(obur, b ^ 1);
                cikar(g, a);
                cikar(g, b);
                break;
            }
        }
        return true;
    });
    // Where each segment ends one starts (even cut points start a segment, odd ones end it); where
    // the ring passes a point twice, either way on is the same to the surfaces.
    std::vector<int>& sonraki = tampon.halkaSonraki;
    sonraki.assign(n, -1);
    std::size_t parcalar = 0;
    int bas = -1;
    const bool bagli = doluGozler([&](const HalkaGozu& g) {
        int baslar[2], sonlar[2], b = 0, e = 0;
        for (int i = 0; i < g.sayi; ++i) {
            const int r = g.uclar[i];
            if (r & 1) {
                if (e == 2) return false;
                sonlar[e++] = r;
            } else {
                if (b == 2) return false;
                baslar[b++] = r;
            }
        }
        if (b != e) return false;  // loose ends
        for (int i = 0; i < b; ++i)
            sonraki[static_cast<std::size_t>(sonlar[i])] = baslar[i];
        parcalar += static_cast<std::size_t>(b);
        // The lowest cut point starts the walk: the table's slot order depends on its size,
        // which the buffer keeps from earlier cuts, and a cap must not depend on those.
        for (int i = 0; i < b; ++i)
            if (bas < 0 || baslar[i] < bas) bas = baslar[i];
        return true;
    });
    if (!bagli) return false;
    if (parcalar < 3) return false;

    // Label the rings; two rings through one point become one by swapping the ways on there.
    std::vector<int>& halkaNo = tampon.halkaNo;
    auto etiketle = [&] {
        halkaNo.assign(n, -1);
        int halkalar = 0;
        for (std::size_t r = 0; r < n; r += 2) {
            if (halkaNo[r] >= 0 || sonraki[r + 1] < 0) continue;
            for (int q = static_cast<int>(r); halkaNo[static_cast<std::size_t>(q)] < 0;
                 q = sonraki[static_cast<std::size_t>(q ^ 1)]) {
                halkaNo[static_cast<std::size_t>(q)] = halkalar;
            }
            ++halkalar;
        }
        return halkalar;
    };
    for (int halkalar = etiketle(); halkalar > 1; halkalar = etiketle()) {
        bool birlesti = false;
        doluGozler([&](const HalkaGozu& g) {
            if (g.sayi != 4) return true;
            int e[2], k = 0;
            for (int i = 0; i < 4; ++i)
                if (g.uclar[i] & 1) e[k++] = g.uclar[i];
            int& s0 = sonraki[static_cast<std::size_t>(e[0])];
            int& s1 = sonraki[static_cast<std::size_t>(e[1])];
            if (halkaNo[static_cast<std::size_t>(s0)] == halkaNo[static_cast<std::size_t>(s1)]) {
                return true;
            }
            std::swap(s0, s1);
            birlesti = true;
            return false;
        });
        if (!birlesti) return false;  // separate rings: several shells
    }

    // Walk the ring in the segments' own direction: the negative piece's rim.
    int r = bas;
    for (std::size_t adim = 0;; ++adim) {
        halka.push_back(izdusum[static_cast<std::size_t>(r)]);
        r = sonraki[static_cast<std::size_t>(r ^ 1)];
        if (r == bas) break;
        if (adim + 1 >= parcalar) return false;
    }
    if (halka.size() != parcalar) return false;

    // A section within a few ulps of nothing has no shape to judge; the ring closes it.
    glm::dvec2 lo = Cift(halka.front()), hi = lo;
    for (const SiralamasiKolayN2& k : halka) {
        lo = glm::min(lo, Cift(k));
        hi = glm::max(hi, Cift(k));
    }
    const double olcek = Tolerans(izdusum) / kPayi;
    if (!merkez || std::max(hi.x - lo.x, hi.y - lo.y) <= kKucukPayi * olcek) return true;

    // Otherwise it must be the hull: once around the centre, the way the plane says the rim of
    // that piece turns (so the caps face out of their pieces), convex up to the dents rounding
    // makes.
    const glm::dvec2 m = Cift(*merkez);
    double donus = 0.0;  // in quarter turns
    double onceki = -1.0;
    for (std::size_t i = 0; i <= halka.size(); ++i) {
        const glm::dvec2 d = Cift(halka[i % halka.size()]) - m;
        if (d.x == 0.0 && d.y == 0.0) return false;
        const double aci = SahteAci(d.x, d.y);
        if (onceki >= 0.0) {
            double fark = aci - onceki;
            if (fark > 2.0) fark -= 4.0;
            if (fark <= -2.0) fark += 4.0;
            donus += fark;
        }
        onceki = aci;
    }
    const double yon = reverse ? -1.0 : 1.0;
    if (!(std::abs(donus - 4.0 * yon) < 1.0)) return false;
    const double gevsek = kGevsekPayi * olcek;
    const std::size_t k = halka.size();
    for (std::size_t i = 0; i < k; ++i) {
        const glm::dvec2 a = Cift(halka[(i + k - 1) % k]);
        const glm::dvec2 b = Cift(halka[i]);
        const glm::dvec2 c = Cift(halka[(i + 1) % k]);
        if (yon * SolUzaklik(a, b, c) > gevsek) return false;  // a real notch
    }
    return true;
}

std::vector<SiralamasiKolayN2> Ext::AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                                                    const SiralamasiKolayN2& merkez) {
    std::vector<SiralamasiKolayN2> sonuc;
    std::vector<AciAnahtari> anahtarlar;
    AciyaGoreSirala(noktalar, merkez, sonuc, anahtarlar);
    return sonuc;
}

void Ext::AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                          const SiralamasiKolayN2& merkez, std::vector<SiralamasiKolayN2>& sonuc,
                          std::vector<AciAnahtari>& anahtarlar) {
    sonuc.clear();
    anahtarlar.clear();
    anahtarlar.reserve(noktalar.size());
    const glm::dvec2 m = Cift(merkez);
    for (std::size_t i = 0; i < noktalar.size(); ++i) {
        const glm::dvec2 d = Cift(noktalar[i]) - m;
        if (d.x == 0.0 && d.y == 0.0) continue;  // no direction; inside anyway
        const double aci = SahteAci(d.x, d.y);
        if (!std::isfinite(aci)) continue;
        anahtarlar.push_back({aci, d.x * d.x + d.y * d.y, static_cast<int>(i)});
    }
    // By angle, the farthest first on one ray, so that the first of each run is the one kept.
    std::sort(anahtarlar.begin(), anahtarlar.end(), [](const AciAnahtari& a, const AciAnahtari& b) {
        return a.aci < b.aci || (a.aci == b.aci && a.uzak > b.uzak);
    });
    sonuc.reserve(anahtarlar.size());
    for (std::size_t k = 0; k < anahtarlar.size(); ++k) {
        if (k > 0 && anahtarlar[k].aci == anahtarlar[k - 1].aci) continue;
        const AciAnahtari& a = anahtarlar[k];
        const SiralamasiKolayN2& p = noktalar[static_cast<std::size_t>(a.sira)];
        sonuc.emplace_back(p.vector, static_cast<float>(a.aci), FloatIcinde(a.uzak), p.indis);
    }
}

std::vector<SiralamasiKolayN2> Ext::HullFromSorted(
    const std::vector<SiralamasiKolayN2>& sortedList) {
    std::vector<SiralamasiKolayN2> sonuc;
    HullFromSorted(sortedList, sonuc);
    return sonuc;
}

void Ext::HullFromSorted(const std::vector<SiralamasiKolayN2>& sortedList,
                         std::vector<SiralamasiKolayN2>& sonuc) {
    sonuc.clear();
    const std::size_t n = sortedList.size();
    sonuc.reserve(n);
    if (n < 3) {
        sonuc.assign(sortedList.begin(), sortedList.end());
        return;
    }
    const double tolerans = Tolerans(sortedList);
    // Points a little inside a chord are rounding of points on it and stay; deeper ones are
    // inside the hull. The left-most point is a corner of the hull, so the walk starts there
    // and never removes it.
    auto icerde = [&](const SiralamasiKolayN2& a, const SiralamasiKolayN2& b,
                      const SiralamasiKolayN2& c) {
        return SolUzaklik(Cift(a), Cift(b), Cift(c)) > tolerans;
    };
    const std::size_t bas = EnSolSirasi(sortedList);
    sonuc.push_back(sortedList[bas]);
    for (std::size_t j = 1; j < n; ++j) {
        const SiralamasiKolayN2& p = sortedList[(bas + j) % n];
        while (sonuc.size() > 1 && icerde(sonuc[sonuc.size() - 2], sonuc.back(), p))
            sonuc.pop_back();
        sonuc.push_back(p);
    }
    while (sonuc.size() > 2 && icerde(sonuc[sonuc.size() - 2], sonuc.back(), sonuc.front()))
        sonuc.pop_back();
}

bool Ext::HepsiKose(const std::vector<SiralamasiKolayN2>& kabuk) {
    const std::size_t n = kabuk.size();
    if (n < 3) return false;
    const double tolerans = Tolerans(kabuk);
    double yon = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::dvec2 a = Cift(kabuk[(i + n - 1) % n]);
        const glm::dvec2 b = Cift(kabuk[i]);
        const glm::dvec2 c = Cift(kabuk[(i + 1) % n]);
        const double sapma = SolUzaklik(a, b, c);
        if (i == 0) yon = sapma < 0.0 ? 1.0 : -1.0;
        if (!(yon * sapma < -tolerans)) return false;
    }
    return true;
}

}  // namespace game
