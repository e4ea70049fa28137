/*
 * Runs one leg at a time: Hareket is true while a leg is under way and i is the index of its
 * destination. Arrival clears Hareket and advances i, so the next leg needs its own start.
 */
#include "effects/Slerper.hpp"

#include "platform/input/Input.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/time/Time.hpp"

namespace game {

void Slerper::Update() {
    if (eng::Input::KeyDown(eng::Key::Q) && !Hareket) {
        startTime = eng::Time::time();
        Hareket = true;
    }
    if (Hareket) Adim();
}

void Slerper::YeniHareket() {
    startTime = eng::Time::time();
    Hareket = true;
}

float Slerper::Oran() const {
    // With journeyTime 2 and speed 2, a quarter second gives 0.25 / 2 * 4 = 0.5. The result can
    // pass 1; Adim clamps it.
    return (eng::Time::time() - startTime) / journeyTime * speed * speed;
}

void Slerper::Adim() {
    // Past the last way point there is no leg left to run.
    if (i < 1 || i >= static_cast<int>(endPos.size())) {
        Hareket = false;
        return;
    }
    const eng::Transform* A = endPos[static_cast<std::size_t>(i - 1)].get();
    const eng::Transform* B = endPos[static_cast<std::size_t>(i)].get();
    if (!A || !B) {
        Hareket = false;
        return;
    }
    centerPoint = (A->position() + B->position()) * 0.5f - eng::kUp;
    // Slerp turns about the origin, so both ends are taken relative to the centre, which is added
    // back afterwards.
    startRelCenter = A->position() - centerPoint;
    endRelCenter = B->position() - centerPoint;
    transform()->SetPosition(
        eng::math::Slerp(startRelCenter, endRelCenter, eng::math::Clamp01(Oran())) + centerPoint);
    // Arrival counts from less than one unit away, so the object may stop short of B; the next leg
    // starts from B itself.
    if (glm::distance(transform()->position(), B->position()) < kVarisMesafesi) {
        Hareket = false;
        ++i;
    }
}

}  // namespace game
