#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelPalette.hpp"
#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Gathers the static look of a building into one mesh with a sub-mesh per colour, so a whole
// building draws in a handful of calls.
class MeshBatch {
public:
    // Adds `mesh` turned `yaw` degrees about y and moved to `at`.
    void Add(const std::shared_ptr<eng::Mesh>& mesh, const std::string& color, eng::Vec3 at = {},
             float yaw = 0.0f);
    void Box(eng::Vec3 center, eng::Vec3 size, const std::string& color, float yaw = 0.0f);
    bool empty() const { return parts_.empty(); }

    // One object under `parent` drawing everything added.
    eng::Ref<eng::SceneObject> Build(const std::string& name, eng::Ref<eng::Transform> parent,
                                     LevelPalette& palette) const;

private:
    std::map<std::string, std::vector<std::shared_ptr<eng::Mesh>>> parts_;
};

}  // namespace content
