#include "slicing/Ext.hpp"

#include <algorithm>
#include <cmath>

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

bool Ext::KoseleriBul(std::vector<KaydiKolayNokta>& kapakNoktalari, eng::Vec3 normal,
                      KapakTamponu& tampon) {
    tampon.cokgenKoseleri.clear();
    if (kapakNoktalari.empty()) return false;  // no pivot, nothing to close

    for (std::size_t i = 0; i < kapakNoktalari.size(); ++i) {
        kapakNoktalari[i].indis = static_cast<int>(i);
    }
    bool reverse = false;
    Projeksiyon(kapakNoktalari, normal, reverse, tampon.izdusum);
    const SiralamasiKolayN2 enSol = PopLeftMost(tampon.izdusum);
    AciyaGoreSirala(tampon.izdusum, enSol, tampon.sirali);
    tampon.sirali.insert(tampon.sirali.begin(), enSol);
    HullFromSorted(tampon.sirali, tampon.kabuk);
    for (const SiralamasiKolayN2& k : tampon.kabuk)
        tampon.cokgenKoseleri.push_back(k.indis);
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
    if (n.y != 0.0f) {
        reverse = n.y < 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.x, p.pos.z, p.indis);
    } else if (n.x != 0.0f) {
        reverse = n.x < 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.z, p.pos.y, p.indis);
    } else {
        reverse = n.z > 0.0f;
        for (const KaydiKolayNokta& p : noktalar)
            sonuc.emplace_back(p.pos.x, p.pos.y, p.indis);
    }
}

SiralamasiKolayN2 Ext::PopLeftMost(std::vector<SiralamasiKolayN2>& list) {
    if (list.empty()) return {};
    std::size_t best = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const eng::Vec2 p = list[i].vector;
        const eng::Vec2 b = list[best].vector;
        if (p.x < b.x || (p.x == b.x && p.y >= b.y)) best = i;
    }
    const SiralamasiKolayN2 enSol = list[best];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
    return enSol;
}

std::vector<SiralamasiKolayN2> Ext::AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                                                    const SiralamasiKolayN2& enSol) {
    std::vector<SiralamasiKolayN2> sonuc;
    AciyaGoreSirala(noktalar, enSol, sonuc);
    return sonuc;
}

void Ext::AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                          const SiralamasiKolayN2& enSol, std::vector<SiralamasiKolayN2>& sonuc) {
    sonuc.clear();
    sonuc.reserve(noktalar.size());
    for (const SiralamasiKolayN2& p : noktalar) {
        const eng::Vec2 d = p.vector - enSol.vector;
        float angle = std::atan2(d.y, d.x);
        if (std::isnan(angle)) angle = 0.0f;  // keeps the sort's order strict
        sonuc.emplace_back(p.vector, angle, d.x * d.x + d.y * d.y, p.indis);
    }
    // Plain < on the angle: a valid order for the sort, and every list it gives is also in
    // CompareTo order (equal-angle records may come in any order).
    std::sort(
        sonuc.begin(), sonuc.end(),
        [](const SiralamasiKolayN2& a, const SiralamasiKolayN2& b) { return a.angle < b.angle; });

    // One pass instead of removals: the survivor of each run of equal angles is compared with
    // the next record, exactly as removing neighbours one by one would do.
    if (sonuc.empty()) return;
    std::size_t w = 0;
    for (std::size_t r = 1; r < sonuc.size(); ++r) {
        if (sonuc[w].CompareTo(sonuc[r]) == 0) {
            if (!(sonuc[w].distance > sonuc[r].distance)) sonuc[w] = sonuc[r];
        } else {
            sonuc[++w] = sonuc[r];
        }
    }
    sonuc.resize(w + 1);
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
    sonuc.reserve(sortedList.size());
    for (std::size_t i = 0; i < sortedList.size() && i < 2; ++i)
        sonuc.push_back(sortedList[i]);
    if (sortedList.size() < 3) return;
    for (std::size_t i = 2; i < sortedList.size(); ++i) {
        const SiralamasiKolayN2& s = sortedList[i];
        while (sonuc.size() > 1 &&
               !CCW(sonuc[sonuc.size() - 2].vector, sonuc.back().vector, s.vector)) {
            sonuc.pop_back();
        }
        sonuc.push_back(s);
    }
}

}  // namespace game
