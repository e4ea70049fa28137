#pragma once

#include <vector>

namespace game {

// Cap triangles of one cut, as index triples into each side's vertex list.
struct KapakUcgenCifti {
    std::vector<int> pozUcgenler;
    std::vector<int> negUcgenler;
};

}  // namespace game
