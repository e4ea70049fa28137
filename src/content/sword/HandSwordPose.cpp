#include "content/sword/HandSwordPose.hpp"

#include "platform/math/MathUtil.hpp"

namespace content {

using game::TumSilahlar;

HandSwordPose::Grip HandSwordPose::GripOf(TumSilahlar weapon) {
    switch (weapon) {
        // Swords: the middle of the wrapped grip.
        case TumSilahlar::Katana:
            return {-0.335f};
        case TumSilahlar::Dadao:
            return {-0.31f};
        case TumSilahlar::Khopesh:
            return {-0.305f, 0.0f, {0.09f, 0.45f}};  // through the crescent's sharp outer side
        case TumSilahlar::Leonidas:
            return {-0.29f};
        case TumSilahlar::Machete:
            return {-0.3f};
        case TumSilahlar::Scimitar:
            return {-0.29f};
        case TumSilahlar::Suvari:
            return {-0.295f};
        case TumSilahlar::Sword:
            return {-0.28f};
        case TumSilahlar::Yatagan:
            return {-0.3f};
        case TumSilahlar::Dark:
            return {-0.31f};
        // Clubs by their handles; poles choked up below the head, the shaft running back.
        case TumSilahlar::Boru:
            return {-0.4f};
        case TumSilahlar::Beyzbol:
            return {-0.35f};
        case TumSilahlar::Golf:
            return {-0.38f, 0.0f, {0.0f, 0.64f}};  // along the shaft, the head to one side
        case TumSilahlar::Kargi:
            return {-0.2f};
        case TumSilahlar::Mace:
            return {-0.35f};
        case TumSilahlar::Naginata:
            return {-0.2f};
        case TumSilahlar::Orak:
            return {-0.25f, 0.03f, {0.03f, 0.34f}};  // the crescent's side rising from the handle
        case TumSilahlar::Trident:
            return {-0.2f};
        // Everyday things by the end a hand would take.
        case TumSilahlar::Agac:
            return {-0.35f};
        case TumSilahlar::Balik:
            return {-0.2f};
        case TumSilahlar::Gitar:
            return {-0.3f};
        case TumSilahlar::Havuc:
            return {-0.36f};
        case TumSilahlar::Semsiye:
            return {-0.44f};
        case TumSilahlar::Tabela:
            return {-0.35f};
        case TumSilahlar::Baget:
            return {-0.3f};
        case TumSilahlar::Lamba:
            return {-0.3f};
        case TumSilahlar::Kalem:
            return {-0.3f};
    }
    return {-0.3f};
}

namespace {

// The middle of the model's far end: its points within 3 cm of the farthest along it.
eng::Vec3 TipOf(const eng::Mesh& model) {
    const float far = model.bounds().max().z;
    eng::Vec3 sum(0.0f);
    int count = 0;
    for (const eng::Vec3& v : model.vertices()) {
        if (v.z < far - 0.03f) continue;
        sum += v;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : eng::Vec3(0.0f, 0.0f, far);
}

}  // namespace

HandSwordPose::Placement HandSwordPose::Of(TumSilahlar weapon, const eng::Mesh& model) {
    const Grip grip = GripOf(weapon);
    const eng::Vec3 hand(0.0f, grip.y, grip.z);
    eng::Vec3 tip =
        grip.tip != eng::Vec2(0.0f) ? eng::Vec3(0.0f, grip.tip.x, grip.tip.y) : TipOf(model);
    tip.x = 0.0f;
    Placement p;
    // A curved blade leans so that the line from the grip to its tip runs along the blade
    // object; then the quarter roll.
    const eng::Vec3 line = tip - hand;
    const float length = glm::length(line);
    p.rotation = eng::math::AngleAxis(90.0f, eng::Vec3(0.0f, 0.0f, 1.0f)) *
                 eng::math::FromToRotation(line, eng::Vec3(0.0f, 0.0f, 1.0f));
    // A model with no length past its grip (none of ours) keeps its own size.
    p.scale = length > 0.05f ? (kTipZ - kHandZ) / length : 1.0f;
    p.position = eng::Vec3(0.0f, 0.0f, kHandZ) - p.rotation * (hand * p.scale);
    return p;
}

}  // namespace content
