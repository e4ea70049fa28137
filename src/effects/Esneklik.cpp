/*
 * Start takes the distances of the three marker pairs as the rest pose and gives the joints their
 * settings. Update measures the same pairs again each frame and turns now over rest into a scale.
 */
#include "effects/Esneklik.hpp"

#include "platform/physics/SpringJoint.hpp"

namespace game {

namespace {

float Uzaklik(const eng::Ref<eng::Transform>& a, const eng::Ref<eng::Transform>& b) {
    return glm::distance(a->position(), b->position());
}

// A rest distance of zero would scale to infinity: that axis keeps its rest scale.
float Oran(float simdi, float dinlenme) {
    return dinlenme > 0.0f ? simdi / dinlenme : 1.0f;
}

}  // namespace

bool Esneklik::Uzakliklar(eng::Vec3& sonuc) const {
    for (const eng::Ref<eng::Transform>* t : {&xOne, &xTwo, &yOne, &yTwo, &zOne, &zTwo}) {
        if (!*t) return false;
    }
    sonuc = eng::Vec3(Uzaklik(xOne, xTwo), Uzaklik(yOne, yTwo), Uzaklik(zOne, zTwo));
    return true;
}

void Esneklik::Start() {
    // With a marker missing, defaultUzaklik keeps its earlier value; where that is zero, Oran
    // returns 1.
    Uzakliklar(defaultUzaklik);
    for (const eng::Ref<eng::SpringJoint>& yay : GetComponentsInChildren<eng::SpringJoint>()) {
        yay->SetSpring(spring);
        yay->SetDamper(damper);
    }
}

void Esneklik::Update() {
    if (!Uzakliklar(degiskenUzaklik)) return;
    yeniScale = eng::Vec3(Oran(degiskenUzaklik.x, defaultUzaklik.x),
                          Oran(degiskenUzaklik.y, defaultUzaklik.y),
                          Oran(degiskenUzaklik.z, defaultUzaklik.z));
    // With a rest distance of 2 and 3 now, the ratio is 1.5 and that axis is scaled to 15; at rest
    // it is 10.
    if (eng::Transform* hedef = degisecekObje.get()) hedef->SetLocalScale(kOlcek * yeniScale);
}

}  // namespace game
