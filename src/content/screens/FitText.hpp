#pragma once

#include "platform/scene/Component.hpp"

namespace content {

// Shrinks its text's font so that a long value (a balance of ten digits) stays inside its box.
class FitText : public eng::Component {
public:
    float baseSize = 0.0f;  // the font size to use when the text fits; 0 takes the text's own

    void Start() override;
    void LateUpdate() override;

private:
    void Fit();
};

}  // namespace content
