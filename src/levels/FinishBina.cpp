#include "levels/FinishBina.hpp"

#include "core/UzantiMetotlar.hpp"

namespace game {

eng::Ref<FinishBina> FinishBina::fb;

void FinishBina::Start() {
    fb = this;
    finisheGirildi = false;
}

void FinishBina::SandikBonus() {
    sandikVar = true;
    UzantiMetotlar::ObjeAc(sandik);
}

}  // namespace game
