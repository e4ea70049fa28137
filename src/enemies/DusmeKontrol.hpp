#pragma once

#include "platform/scene/Component.hpp"

namespace game {

// A fall zone: any living enemy that enters its trigger dies.
class DusmeKontrol : public eng::Component {
public:
    void OnTriggerEnter(eng::Ref<eng::Collider> other) override;
};

}  // namespace game
