#pragma once

namespace game {

// The fighting buildings of one level from level 5 on. Each index refers to the template list
// from which the earlier buildings of the same level have already been taken out.
struct BolumIndisSeti {
    int ilkBinaIndis = 0;
    int ikinciBinaIndis = 0;
    int ucuncuBinaIndis = 0;
};

}  // namespace game
