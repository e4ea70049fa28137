/*
 * Projects the pointer's stroke from the camera each frame, draws it with two line renderers, and
 * on release builds a wedge mesh from the projected points. Update stores the screen points first
 * and projects them last, so KamaKur works with the previous frame's projection. OnTriggerStay
 * then logs contacts for as long as the pointer is up.
 */
#include "sword/KesimCizim.hpp"

#include <memory>
#include <string>

#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Plane.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void KesimCizim::Start() {
    lr = GetComponent<eng::LineRenderer>();
    // Four points close the triangle: camera, first end, second end, camera.
    if (eng::LineRenderer* cizgi = lr.get()) cizgi->SetPositionCount(4);
    if (eng::Ref<eng::Camera> ana = eng::Camera::main()) kamera = ana->gameObject();
}

// Needs a camera object with a Camera component; Update checks both before calling.
eng::Vec3 KesimCizim::Isin(eng::Vec3 ekranNoktasi) const {
    return kamera->GetComponent<eng::Camera>()->ScreenPointToRay(ekranNoktasi).direction;
}

void KesimCizim::Update() {
    const eng::Vec2 parmak = eng::Input::PointerPosition();
    if (eng::Input::PointerDown()) {
        ilkKonum = eng::Vec3(parmak, 0.0f);
        calis = true;
        basilmiyor = false;
    } else if (eng::Input::PointerHeld()) {
        ikinciKonum = eng::Vec3(parmak, 0.0f);
    } else if (eng::Input::PointerUp()) {
        basilmiyor = true;
        KamaKur();  // from the points projected last frame
    }

    // calis stays set after the first press, so the lines and projected points keep following the
    // camera after release.
    if (!calis || !kamera || !kamera->GetComponent<eng::Camera>()) return;
    const eng::Vec3 c = kamera->transform()->position();
    const eng::Vec3 ilkYon = Isin(ilkKonum);
    const eng::Vec3 ikinciYon = Isin(ikinciKonum);
    if (eng::LineRenderer* cizgi = kanvasCizgi.get()) {
        cizgi->SetPosition(0, c + ilkYon);
        cizgi->SetPosition(1, c + ikinciYon);
    }
    ilkHesapKonum = c + kCizimMesafe * ilkYon;
    ikinciHesapKonum = c + kCizimMesafe * ikinciYon;
    if (eng::LineRenderer* cizgi = lr.get()) {
        cizgi->SetPosition(0, c);
        cizgi->SetPosition(1, ilkHesapKonum);
        cizgi->SetPosition(2, ikinciHesapKonum);
        cizgi->SetPosition(3, c);
    }
}

void KesimCizim::KamaKur() {
    eng::MeshFilter* filtre = GetComponent<eng::MeshFilter>().get();
    eng::MeshCollider* carpisma = GetComponent<eng::MeshCollider>().get();
    if (!filtre || !carpisma) {
        eng::Log::Warning("KesimCizim: wedge skipped on '" + gameObject()->name() +
                          "': no mesh filter or mesh collider");
        return;
    }
    // The third corner is the camera's present position, while the other two come from the last
    // projection.
    const eng::Vec3 c =
        kamera ? kamera->transform()->position() : eng::Vec3(0.0f);  // no camera: the origin
    const eng::Vec3 n = eng::Plane(ilkHesapKonum, ikinciHesapKonum, c).normal;
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetName("kesimCizimKamasi");
    // World positions are stored as the mesh's own vertices, so the wedge lies on the stroke only
    // while this object's transform is identity.
    mesh->SetVertices({ilkHesapKonum - kKalinlik * n, ikinciHesapKonum - kKalinlik * n,
                       c - kKalinlik * n, ilkHesapKonum + kKalinlik * n,
                       ikinciHesapKonum + kKalinlik * n, c + kKalinlik * n});
    // Opposite winding makes the two sheets face away from each other.
    mesh->SetTriangles({0, 1, 2, 3, 5, 4});
    filtre->SetSharedMesh(mesh);
    carpisma->SetSharedMesh(mesh);
}

void KesimCizim::OnTriggerStay(eng::Ref<eng::Collider> other) {
    // Contacts are ignored while a stroke is being drawn.
    if (!basilmiyor || !other) return;
    const std::string& ad = other->gameObject()->name();
    // Objects with these two names are left out of the log.
    if (ad == "Capsule" || ad == "Zemin") return;
    eng::Log::Info(other->gameObject()->tag() + " :  " + ad);
}

}  // namespace game
