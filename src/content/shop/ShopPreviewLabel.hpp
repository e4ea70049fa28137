#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.hpp"
#include "ui/TumSilahlar.hpp"

namespace eng {
class Text;
}
namespace game {
class Market;
class Urun;
}  // namespace game

namespace content {

// Writes the name of the weapon in use under the shop's preview whenever it changes.
class ShopPreviewLabel : public eng::Component {
public:
    eng::Ref<game::Market> market;
    eng::Ref<eng::Text> label;
    std::array<std::string, game::kSilahAdedi> titles;

    void LateUpdate() override;

private:
    const game::Urun* shown_ = nullptr;
};

}  // namespace content
