#pragma once

#include "platform/scene/Component.hpp"

namespace eng {
class Text;
}

namespace content {

// The level bar's right disc: one more than the number the progress bar writes on the left.
class NextLevelLabel : public eng::Component {
public:
    eng::Ref<eng::Text> current;

    void LateUpdate() override;
};

}  // namespace content
