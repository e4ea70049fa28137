#include "services/InternetKontrol.hpp"

#include "core/GameControl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/OdulluReklamScript.hpp"

namespace game {

void InternetKontrol::SetStatuDegisim(bool deger) {
    if (deger == statuDegisim_) return;
    statuDegisim_ = deger;
    eng::Ref<eng::Button> buton = GetComponent<eng::Button>();
    // The button's own picture, or the one its taps tint when that sits on a child.
    eng::Ref<eng::Image> resim = GetComponent<eng::Image>();
    if (!resim && buton) resim = buton->targetGraphic.As<eng::Image>();
    // A scene that gave no pictures keeps its own; only the tap is switched.
    const std::shared_ptr<eng::Sprite>& yeni = deger ? acikResim : kapaliResim;
    if (eng::Image* r = resim.get(); r && yeni) r->sprite = yeni;
    if (eng::Button* b = buton.get()) b->SetInteractable(deger);
}

void InternetKontrol::Update() {
    // No controller to ask: no advert can be requested either, so the button shows disabled.
    bool hazir = false;
    if (GameControl* gc = GameControl::gc.get()) {
        if (OdulluReklamScript* odullu = gc->odulluReklamScript.get()) {
            hazir = odullu->OdulluReklamHazirMi();
        }
    }
    SetStatuDegisim(hazir);
}

}  // namespace game
