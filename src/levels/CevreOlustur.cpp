/*
 * Clones the tall building template at random spots under this object, numbering the names from 1
 * and doubling each clone's scale.
 */
#include "levels/CevreOlustur.hpp"

#include <string>

#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void CevreOlustur::Start() {
    eng::Random& rastgele = eng::Random::Shared();
    for (int i = 1; i <= uzunBinaAdet; ++i) {
        // The height is drawn as a whole number from -150 to -101, while x and z are drawn between
        // the configured limits.
        const eng::Vec3 konum(rastgele.Range(minX, maxX),
                              static_cast<float>(rastgele.Range(-150, -100)),
                              rastgele.Range(minZ, maxZ));
        eng::Ref<eng::SceneObject> bina =
            eng::Instantiate(uzunBina, konum, eng::math::Euler(270.0f, 0.0f, 0.0f), transform());
        bina->SetName(uzunBina.name() + std::to_string(i));
        eng::Ref<eng::Transform> t = bina->transform();
        t->SetLocalScale(t->localScale() * 2.0f);
    }
}

}  // namespace game
