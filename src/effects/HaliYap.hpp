#pragma once

#include <memory>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Material;
}

namespace game {

class MeshNoktalariminKonumlariniGuncelle;

// A carpet of many small bodies: 100 rows of 100 boxes and one mesh stretched over them that
// follows them as they move.
class HaliYap : public eng::Component {
public:
    static constexpr int satirSayisi = 100;
    static constexpr int sutunSayisi = 100;

    eng::Prefab kutuSablon;
    eng::Vec3 satirlarArasiBosluk{0.1f, 0.0f, 0.0f};
    eng::Vec3 sutunlarArasiBosluk{0.0f, 0.0f, 0.1f};
    std::shared_ptr<eng::Material> haliMaterali;

    void Start() override;

    void Yap();
    void Sil() {}

    eng::Ref<eng::SceneObject> hali() const { return hali_; }
    eng::Ref<MeshNoktalariminKonumlariniGuncelle> guncelleyici() const { return guncelleyici_; }

private:
    eng::Sequence Uyut();

    eng::Ref<eng::SceneObject> hali_;
    eng::Ref<MeshNoktalariminKonumlariniGuncelle> guncelleyici_;
};

}  // namespace game
