#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// A springy stretch: three marker pairs measure how far the object is pulled along x, y and z,
// and `degisecekObje` is scaled by the ratio to their rest distances. Every spring joint below
// gets the same spring and damper.
class Esneklik : public eng::Component {
public:
    static constexpr float kOlcek = 10.0f;

    eng::Ref<eng::Transform> degisecekObje;
    eng::Ref<eng::Transform> yOne, yTwo, xOne, xTwo, zOne, zTwo;
    eng::Vec3 defaultUzaklik{0.0f};
    eng::Vec3 degiskenUzaklik{0.0f};
    eng::Vec3 yeniScale{0.0f};
    float spring = 10.0f;
    float damper = 0.2f;

    void Start() override;
    void Update() override;

private:
    bool Uzakliklar(eng::Vec3& sonuc) const;  // false while a marker is missing
};

}  // namespace game
