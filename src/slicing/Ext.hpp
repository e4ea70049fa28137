#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "slicing/KapakTamponu.hpp"
#include "slicing/KapakUcgenCifti.hpp"
#include "slicing/KaydiKolayNokta.hpp"
#include "slicing/SiralamasiKolayN2.hpp"

namespace game {

// Closes the cut faces of a plane split: the convex hull of the cut points, projected into the
// cutting plane, triangulated as a fan, once per side with opposite windings so that each cap
// faces out of its own piece. Concave sections are closed by their hull.
//
// The forms taking an output list or a KapakTamponu write into them (cleared first) instead of
// returning new lists, so repeated cuts reuse their memory.
class Ext {
public:
    // Appends the cap vertices to negn and pozn. The records' indis values are used as list
    // positions and end at -1 or at their cap vertex index.
    static KapakUcgenCifti KapakOlusturUcgenleriDondur(std::vector<KaydiKolayNokta>& kapakNoktalari,
                                                       eng::Vec3 kapakDuzlemiNormali,
                                                       std::vector<eng::Vec3>& negn,
                                                       std::vector<eng::Vec3>& pozn);
    // Any list of vertices with size() and push_back() will do for the sides.
    template <class Noktalar>
    static void KapakOlusturUcgenleriDondur(std::vector<KaydiKolayNokta>& kapakNoktalari,
                                            eng::Vec3 kapakDuzlemiNormali, Noktalar& negn,
                                            Noktalar& pozn, KapakUcgenCifti& sonuc,
                                            KapakTamponu& tampon);

    // Drops the axis the normal leans on most simply: y if it has any, else x, else z.
    static std::vector<SiralamasiKolayN2> Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar,
                                                      eng::Vec3 bicakNormali, bool& reverse);
    static void Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar, eng::Vec3 bicakNormali,
                            bool& reverse, std::vector<SiralamasiKolayN2>& sonuc);

    // Left-most point, of several the top-most (the last of equal ones); removed from the list.
    // An empty list gives a default record.
    static SiralamasiKolayN2 PopLeftMost(std::vector<SiralamasiKolayN2>& list);

    // Sorted by angle around the pivot; of records with equal angles only the farthest stays.
    static std::vector<SiralamasiKolayN2> AciyaGoreSirala(
        const std::vector<SiralamasiKolayN2>& noktalar, const SiralamasiKolayN2& enSol);
    static void AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                                const SiralamasiKolayN2& enSol,
                                std::vector<SiralamasiKolayN2>& sonuc);

    // Hull corners of a list that starts with the pivot and goes on by angle.
    static std::vector<SiralamasiKolayN2> HullFromSorted(
        const std::vector<SiralamasiKolayN2>& sortedList);
    static void HullFromSorted(const std::vector<SiralamasiKolayN2>& sortedList,
                               std::vector<SiralamasiKolayN2>& sonuc);

    // Strict left turn; a straight line is not one.
    static bool CCW(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3) {
        return (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x) > 0.0f;
    }

    // Fan from the first corner: m corners give m - 2 triangles, wound backwards when reverse.
    template <class Noktalar, class Ucgenler>
    static void CokgenleMesheEkle(std::vector<KaydiKolayNokta>& noktalar,
                                  const std::vector<int>& cokgeninKoseleri, Noktalar& meshNoktalar,
                                  Ucgenler& meshUcgenler, bool reverse);

    // Places one triangle corner: the vertex is appended on its first placement only. `k` is a
    // KaydiKolayNokta or anything else with a `pos` and an assignable `indis`.
    template <class Kayit, class Noktalar, class Ucgenler>
    static void SurayaEkle(Kayit&& k, Noktalar& noktalar, Ucgenler& ucgenler) {
        if (k.indis == -1) {
            k.indis = static_cast<int>(noktalar.size());
            noktalar.push_back(k.pos);
        }
        ucgenler.push_back(k.indis);
    }

private:
    // Steps 1 to 6 of the cap: numbering, projection, pivot, angle sort, hull, corner list.
    static bool KoseleriBul(std::vector<KaydiKolayNokta>& kapakNoktalari, eng::Vec3 normal,
                            KapakTamponu& tampon);
};

template <class Noktalar>
void Ext::KapakOlusturUcgenleriDondur(std::vector<KaydiKolayNokta>& kapakNoktalari,
                                      eng::Vec3 kapakDuzlemiNormali, Noktalar& negn, Noktalar& pozn,
                                      KapakUcgenCifti& sonuc, KapakTamponu& tampon) {
    sonuc.negUcgenler.clear();
    sonuc.pozUcgenler.clear();
    const bool reverse = KoseleriBul(kapakNoktalari, kapakDuzlemiNormali, tampon);
    // Each side gets its own copies of the corners: the cap does not share vertices (or
    // normals) with the surface, which keeps the rim sharp.
    for (KaydiKolayNokta& k : kapakNoktalari)
        k.indis = -1;
    CokgenleMesheEkle(kapakNoktalari, tampon.cokgenKoseleri, negn, sonuc.negUcgenler, !reverse);
    for (KaydiKolayNokta& k : kapakNoktalari)
        k.indis = -1;
    CokgenleMesheEkle(kapakNoktalari, tampon.cokgenKoseleri, pozn, sonuc.pozUcgenler, reverse);
}

template <class Noktalar, class Ucgenler>
void Ext::CokgenleMesheEkle(std::vector<KaydiKolayNokta>& noktalar,
                            const std::vector<int>& cokgeninKoseleri, Noktalar& meshNoktalar,
                            Ucgenler& meshUcgenler, bool reverse) {
    const std::size_t m = cokgeninKoseleri.size();
    if (m < 3) return;
    auto kose = [&](std::size_t i) -> KaydiKolayNokta& {
        return noktalar[static_cast<std::size_t>(cokgeninKoseleri[i])];
    };
    KaydiKolayNokta& first = kose(0);
    for (std::size_t i = 0; i + 2 < m; ++i) {
        SurayaEkle(first, meshNoktalar, meshUcgenler);
        SurayaEkle(kose(reverse ? i + 2 : i + 1), meshNoktalar, meshUcgenler);
        SurayaEkle(kose(reverse ? i + 1 : i + 2), meshNoktalar, meshUcgenler);
    }
}

}  // namespace game
