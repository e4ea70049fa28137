#include "slicing/KesimTamponu.hpp"

namespace game {

void KesimTamponu::Hazirla(std::size_t vertexCount, std::size_t indexCount) {
    taraf.resize(vertexCount);
    genisletilmisNoktalar.resize(vertexCount);
    olcekliNoktalar = genisletilmisNoktalar.data();
    yeniIndis.resize(vertexCount);
    karisik.clear();
    karisikKoseler.resize(indexCount / 3);
    bekleyenler.clear();
    // One spare vertex each: the split writes positions four floats at a time.
    solTarafNoktalari.resize(vertexCount + 1);
    sagTarafNoktalari.resize(vertexCount + 1);
    // One spare index: the split writes triangles four indices at a time.
    solTarafUcgenleri.resize(indexCount + 1);
    sagTarafUcgenleri.resize(indexCount + 1);

    araKapakKayit.clear();
    araKapakKayit.reserve(vertexCount);
    kesimNoktalari.clear();
    solYuzeyNoktaSayisi = sagYuzeyNoktaSayisi = 0;
    kapak.pozUcgenler.clear();
    kapak.negUcgenler.clear();
    kapakTamponu.cokgenKoseleri.clear();
}

}  // namespace game
