#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"

namespace game {

// Scatters tall background buildings far below the play area on its first frame.
class CevreOlustur : public eng::Component {
public:
    eng::Prefab uzunBina;
    int uzunBinaAdet = 0;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;

    void Start() override;
};

}  // namespace game
