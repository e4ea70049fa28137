/*
 * Drives a damped scale wobble from the time since the motion began, and holds two separate chain
 * operations that place bones along a line and connect joints to the next link's body.
 */
#include "cutting/JellyKesim.hpp"

#include <cmath>

#include "platform/physics/Body.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/time/Time.hpp"

namespace game {

void JellyKesim::Start() {
    if (hareket) baslaZaman = eng::Time::time();
}

void JellyKesim::HareketBasla() {
    baslaZaman = eng::Time::time();
    hareket = true;
}

void JellyKesim::Update() {
    if (!hareket) return;
    araZaman = (eng::Time::time() - baslaZaman) * 0.5f;
    araHiz = hiz / (araZaman * 0.5f + 0.5f);
    araF = araZaman * 10.0f + 0.5f;
    // araF starts at 0.5, so the first frame does not divide by zero. With the default fields, two
    // seconds in gives araZaman 1, araHiz 25 and araF 10.5, a swing of at most about 0.05 around
    // 2.
    const float s =
        frekans * std::sin(araZaman * araHiz * diger) / araF + static_cast<float>(boyut);
    transform()->SetLocalScale(eng::Vec3(s));
}

void JellyKesim::KesimYap() {
    // Bones 0 and 2 give the line; a shorter chain has nothing to lay out.
    if (kemikler.size() < 3) return;
    for (const eng::Ref<eng::Transform>& k : kemikler) {
        if (!k) return;
    }
    const eng::Vec3 B = kemikler[2]->position();
    const eng::Vec3 D = kemikler[2]->position() - kemikler[0]->position();
    const float L = glm::length(D);
    if (!(L > 0.0f)) return;
    const eng::Vec3 u = D / L;
    // B, L and u are taken before the loop because it moves bone 0, and bone 2 as well in a longer
    // chain.
    for (std::size_t i = 0; i + 1 < kemikler.size(); ++i) {
        kemikler[i]->SetPosition(B + (L * 0.25f) * static_cast<float>(i) * u);
    }
}

void JellyKesim::KemikAta() {
    eng::Transform* ust = Kemikle.get();
    if (!ust) return;
    for (int i = ust->childCount() - 2; i >= 0; --i) {
        eng::Transform* bu = ust->GetChild(i).get();
        eng::Transform* sonraki = ust->GetChild(i + 1).get();
        eng::SixAxisJoint* eklem = bu->object().GetComponent<eng::SixAxisJoint>().get();
        if (!eklem) continue;  // a link without a joint hangs from nothing
        eklem->SetConnectedBody(sonraki->object().GetComponent<eng::Body>());
    }
}

}  // namespace game
