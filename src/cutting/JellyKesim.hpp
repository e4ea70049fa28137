#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// A jelly object: its uniform scale swings around `boyut` with a dying swing and a settling
// rate, from its first frame. It can also lay a bone chain out on a line and link the joints
// of a chain, for binding in the scene.
class JellyKesim : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> kemikler;
    eng::Ref<eng::Transform> Kemikle;
    bool hareket = true;
    float baslaZaman = 0.0f;
    float hiz = 25.0f;
    float frekans = 0.5f;
    float diger = 1.0f;
    std::int32_t boyut = 2;
    float araZaman = 0.0f;
    float araHiz = 0.0f;
    float araF = 0.0f;

    void Start() override;
    void Update() override;

    void HareketBasla();
    void KesimYap();
    void KemikAta();
};

}  // namespace game
