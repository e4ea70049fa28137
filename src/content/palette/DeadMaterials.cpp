/*
 * Fills the game controller's two shared material slots only where they are still empty, so a
 * scene's own materials stay and a repeated call changes nothing.
 */
#include "content/palette/DeadMaterials.hpp"

#include <memory>

#include "core/GameControl.hpp"
#include "platform/render/Material.hpp"

namespace content {

void EnsureDeadMaterials() {
    if (!game::GameControl::oluMaterial2) {
        game::GameControl::oluMaterial2 =
            std::make_shared<eng::Material>("kesik", eng::Color(0.75f, 0.08f, 0.1f, 1.0f));
    }
    if (!game::GameControl::oluMaterialS) {
        game::GameControl::oluMaterialS =
            std::make_shared<eng::Material>("olu", eng::Color(0.45f, 0.45f, 0.5f, 1.0f));
    }
}

}  // namespace content
