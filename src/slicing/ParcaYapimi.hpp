#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Plane.hpp"
#include "platform/math/Types.hpp"
#include "platform/render/MeshWeld.hpp"

namespace eng {
class Mesh;
}

namespace game {

class KesimTamponu;

// The two pieces' meshes from a finished split, without passes over them that the split has
// made already: positions and their box in one pass, normals carried from the source, hull
// points from the source's and the section's rim, and the weld of corners at one place from the
// split's own numbering. Keeps its working lists between cuts (an engine system, like the
// split's buffer).
class ParcaYapimi : public eng::EngineSystem {
public:
    // `t` as KesmeAlgoritmalari::BolVeKapat left it for `kaynak` at `scale` and the object-frame
    // plane `bicak`. The positive piece comes out in the source's units, the negative one in
    // scaled units.
    void Yap(const KesimTamponu& t, const eng::Mesh& kaynak, eng::Vec3 scale,
             const eng::Plane& bicak, std::shared_ptr<eng::Mesh>& poz,
             std::shared_ptr<eng::Mesh>& neg);

    // The source corners as near the plane as any cut point or the cap's centre is (by the same
    // float sum), and a rounding more: the only ones a cut point or cap corner can coincide with,
    // or meet once scaled.
    void DuzlemYakinlari(const KesimTamponu& t, const eng::Mesh& kaynak, eng::Vec3 scale,
                         const eng::Plane& bicak);
    // The piece's corners at one place, as eng::MeshWeld::Of would find them from its positions
    // (`noktalar`, the side's final ones), but hashing only the corners that can share a place:
    // those whose source corner shares one with another source corner, those DuzlemYakinlari
    // found, the cut points and the cap. Any other corner is a source corner at a place no
    // other source corner, cut point or cap corner has. (On the positive piece of a scaled
    // object, two places that differ by rounding can meet when divided back by the scale; those
    // are not welded.)
    eng::MeshWeld AyniYerdekiler(const KesimTamponu& t, const eng::MeshWeld& kaynaginki,
                                 bool pozitif, const std::vector<eng::Vec3>& noktalar);

    // A cut point's normal: blended from source corners a and b, into the piece's corner h.
    struct Karisim {
        int h, a, b;
    };

private:
    std::vector<Karisim> isler_;
    std::vector<eng::Vec3> pozAday_, negAday_;  // hull point candidates
    std::vector<std::uint8_t> alindi_;          // candidates already taken
    eng::WeldTable tablo_;
    std::vector<std::uint8_t> isaret_;  // per piece corner: may share its place
    std::vector<int> uyeler_;           // the marked corners, ascending
    std::vector<int> duzlemde_;         // source corners DuzlemYakinlari found
};

}  // namespace game
