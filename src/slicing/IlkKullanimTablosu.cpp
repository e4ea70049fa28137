/*
 * Finds the corner where each used vertex first appears and links its later corners behind it. Al
 * returns the table kept on the mesh while its counts still match, and otherwise has Kur build
 * one. Kur walks the corners backward to link them, then forward to list vertices in first-use
 * order.
 */
#include "slicing/IlkKullanimTablosu.hpp"

namespace game {

const IlkKullanimTablosu& IlkKullanimTablosu::Al(const eng::Mesh& mesh) {
    const auto* tablo = dynamic_cast<const IlkKullanimTablosu*>(mesh.derivedData().get());
    // The cast gives null for absent data or another type's, which leads to a rebuild just as
    // differing counts do.
    if (tablo && tablo->noktaSayisi == mesh.vertices().size() &&
        tablo->koseSayisi == static_cast<std::size_t>(mesh.indexCount())) {
        return *tablo;
    }
    std::shared_ptr<const IlkKullanimTablosu> yeni = Kur(mesh);
    // Taken before the move below empties yeni; the table itself stays where it is.
    const IlkKullanimTablosu& sonuc = *yeni;
    mesh.SetDerivedData(std::move(yeni));
    return sonuc;
}

std::shared_ptr<const IlkKullanimTablosu> IlkKullanimTablosu::Kur(const eng::Mesh& mesh) {
    auto t = std::make_shared<IlkKullanimTablosu>();
    const std::size_t V = mesh.vertices().size();
    const std::size_t I = static_cast<std::size_t>(mesh.indexCount());
    t->noktaSayisi = V;
    t->koseSayisi = I;
    t->sonrakiKullanim.resize(I);
    // Back to front, so each vertex's chain runs front to back and ends with its first corner.
    std::vector<std::uint32_t> ilk(V, kSon);
    std::uint32_t kose = static_cast<std::uint32_t>(I);
    for (int alt = mesh.subMeshCount(); alt-- > 0;) {
        const std::vector<int>& u = mesh.GetTriangles(alt);
        for (std::size_t j = u.size(); j-- > 0;) {
            --kose;
            const auto v = static_cast<std::size_t>(u[j]);
            // With triangles (0,1,2) and (2,1,3), vertex 2 is met at corner 3, then at corner 2,
            // which links to 3.
            t->sonrakiKullanim[kose] = ilk[v];
            ilk[v] = kose;
        }
    }
    std::size_t kullanilan = 0;
    for (std::uint32_t k : ilk)
        kullanilan += k != kSon;
    t->girisler.reserve(kullanilan);
    const std::vector<eng::Vec3>& konumlar = mesh.vertices();
    kose = 0;
    for (int alt = 0; alt < mesh.subMeshCount(); ++alt) {
        const std::vector<int>& u = mesh.GetTriangles(alt);
        for (std::size_t j = 0; j < u.size(); j += 3, kose += 3) {
            const auto x = static_cast<std::uint32_t>(u[j]);
            const auto y = static_cast<std::uint32_t>(u[j + 1]);
            const auto z = static_cast<std::uint32_t>(u[j + 2]);
            auto ekle = [&](std::uint32_t v, std::uint32_t a, std::uint32_t b, std::uint32_t k) {
                const eng::Vec3 p = konumlar[v];
                t->girisler.push_back({v, a, b, k, p.x, p.y, p.z, 0.0f});
            };
            // Only one corner per vertex passes, so a triangle 5,5,6 at corner 0 adds vertex 5
            // once: ilk[5] is 0, not 1.
            if (ilk[x] == kose) ekle(x, y, z, kose);
            if (ilk[y] == kose + 1) ekle(y, x, z, kose + 1);
            if (ilk[z] == kose + 2) ekle(z, x, y, kose + 2);
        }
    }
    return t;
}

}  // namespace game
