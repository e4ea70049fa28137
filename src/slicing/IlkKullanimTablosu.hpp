#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Mesh.hpp"

namespace game {

// What the split's numbering needs of a mesh that does not depend on the plane, worked out once
// per mesh and kept with it (dropped when the mesh changes). Corners are numbered over all
// sub-meshes one after another.
//
// A vertex used by a whole triangle lies on that triangle's side, so its first use among its
// side's whole triangles is its first use in the mesh, unless that first triangle is not whole:
// only then are its later uses looked at.
class IlkKullanimTablosu : public eng::MeshDerivedData {
public:
    static constexpr std::uint32_t kSon = 0xFFFFFFFFu;

    // A used vertex, the other two corners of the triangle of its first use, that corner, and
    // the vertex's position (so the walk over the table reads positions in its own order, not
    // all over the mesh's list).
    struct alignas(16) Giris {
        std::uint32_t nokta, diger1, diger2, kose;
        float x, y, z, bos;
    };

    // The mesh's table, built and kept with it on first use.
    static const IlkKullanimTablosu& Al(const eng::Mesh& mesh);
    static std::shared_ptr<const IlkKullanimTablosu> Kur(const eng::Mesh& mesh);

    // Used vertices in the order of their first use.
    std::vector<Giris> girisler;
    // Per corner, the next corner of the same vertex (kSon after its last).
    std::vector<std::uint32_t> sonrakiKullanim;
    std::size_t noktaSayisi = 0;  // the mesh's vertex and corner counts when built
    std::size_t koseSayisi = 0;

    std::size_t bellek() const {
        return girisler.capacity() * sizeof(Giris) +
               sonrakiKullanim.capacity() * sizeof(std::uint32_t);
    }
};

}  // namespace game
