#include "ui/SilahSistem.hpp"

#include "platform/scene/Transform.hpp"

namespace game {

void SilahSistem::SilahTekAtmaEfektiniAc() {
    EfektAc(0);
}

void SilahSistem::SilahCokluKesimEfektiniAc() {
    EfektAc(1);
}

void SilahSistem::EfektAc(int cocukNo) {
    seciliSilah->transform()->GetChild(cocukNo)->gameObject()->SetActive(true);
}

}  // namespace game
