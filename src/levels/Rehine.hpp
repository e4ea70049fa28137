#pragma once

#include "core/RehineRenkSeti.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Animator;
class MeshRenderer;
}  // namespace eng

namespace game {

// A hostage held at a stage. It cheers when its gang's stage is cleared; at the finish it runs
// along the pier, jumps in an arc to its seat and sits down.
class Rehine : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;  // state machine with "Win", "Kos", "Zipla", "Oturma"
    eng::Ref<eng::MeshRenderer> giysiMat1;
    eng::Ref<eng::MeshRenderer> giysiMat2;
    eng::Ref<eng::MeshRenderer> giysiMat3;
    eng::Ref<eng::MeshRenderer> sacMat;
    eng::Ref<eng::SceneObject> canvas;  // the help sign over its head
    RehineRenkSeti renkSeti;
    eng::Ref<eng::Transform> hedef;
    eng::Ref<eng::Transform> hedef2;
    bool ilkHareket = false;
    bool zipla = false;
    float hiz = 5.0f;
    float baslaZaman = 0.0f;
    eng::Vec3 zamanAraliklari{2.0f, 1.0f, 0.0f};

    void Start() override;
    void Update() override;

    void Kazandi();
    void KosmaBasla();
    void Zipla();

private:
    eng::Sequence KosmaSirasi();
    eng::Sequence OturmaSirasi();
    void Parametre(const char* ad);
};

}  // namespace game
