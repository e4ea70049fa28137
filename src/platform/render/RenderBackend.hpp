#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/RenderStats.hpp"

namespace eng {

class UiDrawList;

// Turns a frame's draw list into pixels. Without one (headless) nothing is drawn.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const FrameDrawList& frame, RenderStats& stats) = 0;
    // The current frame's pixels, RGBA, top row first. False when there is nothing to read.
    virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
    // Draws the frame into an offscreen picture of the frame's size instead of the screen and
    // reads it back: RGBA, bottom row first; each pass's background alpha is kept, so a camera
    // clearing to alpha 0 gives a picture with a transparent background. The screen's drawing
    // is left as it was. False when this backend cannot draw offscreen.
    virtual bool RenderOffscreen(const FrameDrawList& frame, RenderStats& stats,
                                 std::vector<std::uint8_t>& rgba) {
        return false;
    }
    // Returns once the GPU has finished what was submitted (benchmarks time whole frames).
    virtual void WaitUntilDrawn() {}
    // Draws the interface's triangles over the frame just drawn (screen pixels).
    virtual void RenderInterface(const UiDrawList& list, int screenWidth, int screenHeight) {}
    // Frees what the interface drawing holds on the GPU (made again on the next draw).
    virtual void ReleaseInterface() {}
    // Interface sprites sent to the GPU since the backend started.
    virtual std::uint64_t interfaceTextureUploads() const { return 0; }
    // False for a backend that takes the draw lists and makes no picture.
    virtual bool drawsPictures() const { return true; }
};

}  // namespace eng
