#pragma once

namespace content {

// The demo's interface: a title text, a sliding panel driven by an animation clip, and a button
// whose taps are counted into the title.
class DemoInterface {
public:
    static constexpr const char* kTitle = "Renderer demo";
    static void Build();
};

}  // namespace content
