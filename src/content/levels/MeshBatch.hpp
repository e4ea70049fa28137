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
    // The merged mesh and the palette name of each of its sub-meshes, in order.
    struct Look {
        std::shared_ptr<eng::Mesh> mesh;
        std::vector<std::string> colors;
    };

    // A batch made not to collect ignores what is added (the look is already known).
    explicit MeshBatch(bool collect = true) : collect_(collect) {}

    // Adds `mesh` turned `yaw` degrees about y and moved to `at`.
    void Add(const std::shared_ptr<eng::Mesh>& mesh, const std::string& color, eng::Vec3 at = {},
             float yaw = 0.0f);
    void Box(eng::Vec3 center, eng::Vec3 size, const std::string& color, float yaw = 0.0f);
    bool empty() const { return parts_.empty(); }

    // One object under `parent` drawing everything added.
    eng::Ref<eng::SceneObject> Build(const std::string& name, eng::Ref<eng::Transform> parent,
                                     LevelPalette& palette) const;
    Look Merged() const;
    // One object under `parent` drawing a look, in the scene's palette.
    static eng::Ref<eng::SceneObject> Show(const Look& look, const std::string& name,
                                           eng::Ref<eng::Transform> parent, LevelPalette& palette);

private:
    std::map<std::string, std::vector<std::shared_ptr<eng::Mesh>>> parts_;
    bool collect_ = true;
};

}  // namespace content
