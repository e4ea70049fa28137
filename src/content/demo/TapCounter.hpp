#pragma once

#include "platform/scene/Component.hpp"
#include "platform/ui/Text.hpp"

namespace content {

// Counts the demo button's taps into a text.
class TapCounter final : public eng::Component {
public:
    eng::Ref<eng::Text> label;

    int taps() const { return taps_; }
    void Tap();

private:
    int taps_ = 0;
};

}  // namespace content
