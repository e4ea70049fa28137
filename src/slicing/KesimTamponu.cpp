#include "slicing/KesimTamponu.hpp"

namespace game {

void KesimTamponu::Hazirla(std::size_t vertexCount, std::size_t indexCount) {
    taraf.resize(vertexCount);
    genisletilmisNoktalar.resize(vertexCount);
    solIndis.resize(vertexCount);
    sagIndis.resize(vertexCount);
    solTarafNoktalari.resize(vertexCount);
    sagTarafNoktalari.resize(vertexCount);
    solTarafUcgenleri.resize(indexCount);
    sagTarafUcgenleri.resize(indexCount);

    karisik.clear();
    karisik.reserve(indexCount / 3 + 1);
    araKapakKayit.clear();
    araKapakKayit.reserve(vertexCount);
    kesimNoktalari.clear();
    solYuzeyNoktaSayisi = sagYuzeyNoktaSayisi = 0;
    kapak.pozUcgenler.clear();
    kapak.negUcgenler.clear();
    kapakTamponu.cokgenKoseleri.clear();
}

}  // namespace game
