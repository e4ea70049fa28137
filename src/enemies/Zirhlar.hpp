#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// The armour an enemy may wear, drawn piece by piece on its first frame. Shoulder and leg
// pieces come in pairs. A part whose armour is on carries `zirhParentTag`, so the blade
// shatters the piece before it may cut the part.
class Zirhlar : public eng::Component {
public:
    std::string zirhParentTag = "Zirh";
    std::vector<eng::Ref<eng::SceneObject>> acikZirhlar;
    int kafaZirhOrani = 0;
    int gogusZirhOrani = 0;
    int omuzZirhOrani = 0;
    int bacakZirhOrani = 0;
    eng::Ref<eng::SceneObject> kafaZirh;
    eng::Ref<eng::SceneObject> gogusZirh;
    eng::Ref<eng::SceneObject> sagOmuzZirh;
    eng::Ref<eng::SceneObject> solOmuzZirh;
    eng::Ref<eng::SceneObject> sagBacakZirh;
    eng::Ref<eng::SceneObject> solBacakZirh;

    void Start() override;

    void ZirhlariAyarla();
    void ZirhlariKapa();
    void ZirhAc(const eng::Ref<eng::SceneObject>& zirh);
    void ZirhKapa(const eng::Ref<eng::SceneObject>& zirh);
    void ZirhlariParcala();

private:
    void Tak(const eng::Ref<eng::SceneObject>& zirh);
};

}  // namespace game
