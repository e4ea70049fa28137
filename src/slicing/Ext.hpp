#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "slicing/KapakTamponu.hpp"
#include "slicing/KapakUcgenCifti.hpp"
#include "slicing/KaydiKolayNokta.hpp"
#include "slicing/SiralamasiKolayN2.hpp"

namespace game {

// Closes the cut faces of a plane split with the convex hull of the cut points, once per side
// with opposite windings so that each cap faces out of its own piece. Concave sections are closed
// by their hull.
//
// The rim of the cap keeps every cut point that lies on the hull's boundary, not only its
// corners: the surface of the piece ends at those points, and a cap that skipped them would
// leave slits along the rim. A hull whose boundary holds only corners is fanned from its first
// corner; one with points along its edges is fanned from its centre (one more vertex), so no
// cap triangle is flat.
//
// The forms taking an output list or a KapakTamponu write into them (cleared first) instead of
// returning new lists, so repeated cuts reuse their memory.
class Ext {
public:
    // Appends the cap vertices to negn and pozn. The records' indis values are used as list
    // positions and end at -1 or at their cap vertex index. When the cap is fanned from the
    // centre, a record for the centre is appended to kapakNoktalari.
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

    // Into the cutting plane: by dropping an axis (y if the normal has a good share of it, else
    // x, else z) or, for a normal that leans on none of them, onto two axes of the plane itself,
    // so the section is never squeezed towards a line. reverse is set when a counter-clockwise
    // polygon of the 2D points faces along the normal.
    static std::vector<SiralamasiKolayN2> Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar,
                                                      eng::Vec3 bicakNormali, bool& reverse);
    static void Projeksiyon(const std::vector<KaydiKolayNokta>& noktalar, eng::Vec3 bicakNormali,
                            bool& reverse, std::vector<SiralamasiKolayN2>& sonuc);

    // Left-most point, of several the top-most (the last of equal ones); removed from the list.
    // An empty list gives a default record.
    static SiralamasiKolayN2 PopLeftMost(std::vector<SiralamasiKolayN2>& list);

    // A point well inside the hull of the points (the centre of a quadrilateral of its extremes
    // along and across its length), in 2D and at the matching place among the 3D cut points
    // (`kaynak`, indexed by the records' indis). False when the points lie on one line or one
    // spot within rounding: there is no area to close.
    static bool MerkezBul(const std::vector<SiralamasiKolayN2>& noktalar,
                          const std::vector<KaydiKolayNokta>& kaynak, SiralamasiKolayN2& merkez,
                          eng::Vec3& merkez3);

    // The section's own outline: the segments (cut points 2k -> 2k + 1, each running as the
    // negative piece's rim runs, as the split makes them) linked where one ends at exactly the
    // place the next starts, when they form one ring that is the hull up to rounding (around
    // `merkez` once, turning as `reverse` says a rim of that piece turns, convex up to small
    // dents) or has no shape beyond rounding (no `merkez`, or tiny). `halka` then holds its
    // points in the ring's order. It is the rim the pieces' surfaces end at, however thin the
    // section or uneven the rounding. False for anything else (a concave section, several
    // shells, loose ends): the hull closes those.
    static bool HalkaBul(const std::vector<KaydiKolayNokta>& kapakNoktalari,
                         const std::vector<SiralamasiKolayN2>& izdusum, bool reverse,
                         const SiralamasiKolayN2* merkez, std::vector<SiralamasiKolayN2>& halka,
                         KapakTamponu& tampon);

    // Sorted by angle around `merkez`, a point inside their hull; of records on exactly one ray
    // from it only the farthest stays, and records at the centre itself are left out.
    static std::vector<SiralamasiKolayN2> AciyaGoreSirala(
        const std::vector<SiralamasiKolayN2>& noktalar, const SiralamasiKolayN2& merkez);
    static void AciyaGoreSirala(const std::vector<SiralamasiKolayN2>& noktalar,
                                const SiralamasiKolayN2& merkez,
                                std::vector<SiralamasiKolayN2>& sonuc,
                                std::vector<AciAnahtari>& anahtarlar);

    // The rim of the hull of a list sorted by angle around a point inside it: counter-clockwise
    // from the left-most record, every record that lies on the hull's boundary (within rounding)
    // included, the others dropped. Fewer than three records when there is no area.
    static std::vector<SiralamasiKolayN2> HullFromSorted(
        const std::vector<SiralamasiKolayN2>& sortedList);
    static void HullFromSorted(const std::vector<SiralamasiKolayN2>& sortedList,
                               std::vector<SiralamasiKolayN2>& sonuc);

    // True when every point of the rim is a corner: each turns the same way by more than
    // rounding.
    static bool HepsiKose(const std::vector<SiralamasiKolayN2>& kabuk);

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
    // Numbering, projection, centre, rim (the section's ring, or the hull by angle sort and
    // scan), fan corners. Returns reverse.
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
