#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"
#include "slicing/BaslatmasizAyirici.hpp"
#include "slicing/KapakTamponu.hpp"
#include "slicing/KapakUcgenCifti.hpp"
#include "slicing/KaydiKolayNokta.hpp"

namespace game {

// The working lists of a plane split and its caps. One lives in the engine (a system, so it goes
// with the engine's context) and every cut reuses it: after the first few cuts its lists have
// the capacity the largest mesh needs and a cut no longer allocates for them.
//
// After KesmeAlgoritmalari::BolVeKapat the side lists hold the result: the negative side (sol)
// and the positive side (sag), vertices in scaled units, caps appended after the surface.
class KesimTamponu : public eng::EngineSystem {
public:
    // Side of each vertex: 0 negative, 1 positive, 4 not finite (its triangles have no side).
    static constexpr std::uint8_t kNegatif = 0;
    static constexpr std::uint8_t kPozitif = 1;
    static constexpr std::uint8_t kGecersiz = 4;

    // Side lists are sized to their bound before the pass over the triangles and cut back after
    // it; growing them again for the next cut writes nothing.
    using NoktaListesi = std::vector<eng::Vec3, BaslatmasizAyirici<eng::Vec3>>;
    using IndisListesi = std::vector<int, BaslatmasizAyirici<int>>;

    struct KarisikUcgen {
        int c1, c2, c3;  // corner vertex indices in the mesh's order
    };

    // One sub-mesh's corners in the numbering of all corners (sub-meshes one after another).
    struct KoseAraligi {
        const int* indisler;
        std::size_t adet;  // corners of whole triangles
        std::size_t ilk;   // number of its first corner
    };

    // Sizes the per-vertex lists to V and the side lists to their bounds (V vertices, I indices
    // and a spare each) for a mesh of V vertices and I indices; empties the rest.
    void Hazirla(std::size_t vertexCount, std::size_t indexCount);

    // A vertex's record on its side: the scaled position and its place in that side's list.
    // A vertex is only ever placed on its own side, so one table of places serves both.
    struct KopyaKaydi {
        const eng::Vec3& pos;
        int& indis;
    };
    KopyaKaydi Kopya(int i) { return {olcekliNoktalar[i], yeniIndis[i]}; }

    std::vector<std::uint8_t, BaslatmasizAyirici<std::uint8_t>> taraf;
    NoktaListesi genisletilmisNoktalar;  // the mesh's vertices times the scale, unless it is 1
    // The mesh's vertices times the scale: genisletilmisNoktalar, or the mesh's own list at scale
    // 1 (valid while that mesh stays as it was, until the next split).
    const eng::Vec3* olcekliNoktalar = nullptr;
    IndisListesi yeniIndis;  // per vertex, its place in its side's list (-1: not placed)
    // Vertices whose first use is in a triangle that is not whole, waiting for their place: a
    // heap by the corner of their first use in a whole triangle (corner << 32 | vertex).
    std::vector<std::uint64_t> bekleyenler;
    std::vector<KoseAraligi> araliklar;
    // Triangles crossing the plane, in mesh order.
    std::vector<KarisikUcgen, BaslatmasizAyirici<KarisikUcgen>> karisik;
    std::vector<std::uint32_t, BaslatmasizAyirici<std::uint32_t>>
        karisikKoseler;  // their first corners

    NoktaListesi solTarafNoktalari;
    IndisListesi solTarafUcgenleri;
    NoktaListesi sagTarafNoktalari;
    IndisListesi sagTarafUcgenleri;
    std::vector<KaydiKolayNokta> araKapakKayit;  // cut points, two per crossing triangle

    // Where each crossing triangle's two cut points went on each side (e1 on the edge ap1 to the
    // lone corner, e2 on ap2's), for carrying the source's normals to them.
    struct KesimNoktalari {
        int ap1, ap2, yalniz;
        int kalabalik1, kalabalik2;  // e1, e2 in the pair's side
        int tenha1, tenha2;          // e1, e2 in the lone corner's side
        bool ciftPozitif;
    };
    std::vector<KesimNoktalari> kesimNoktalari;
    std::size_t solYuzeyNoktaSayisi = 0;  // vertices before the cap's
    std::size_t sagYuzeyNoktaSayisi = 0;

    KapakUcgenCifti kapak;
    KapakTamponu kapakTamponu;
};

}  // namespace game
