/*
 * Taps are counted even without a label; the text uses the singular for exactly one.
 */
#include "content/demo/TapCounter.hpp"

#include <string>

namespace content {

void TapCounter::Tap() {
    ++taps_;
    if (eng::Text* t = label.get()) {
        t->text = "Tapped " + std::to_string(taps_) + (taps_ == 1 ? " time" : " times");
    }
}

}  // namespace content
