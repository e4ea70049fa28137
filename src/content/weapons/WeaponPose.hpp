#pragma once

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

// How a weapon lies in its picture: the flat side to the camera (which looks along +z), the tip
// to the upper right.
eng::Quat PicturePose();

// The centre and the half size, in the picture plane (x, y), of the mesh in that pose.
struct PictureFrame {
    eng::Vec2 center{0.0f};
    eng::Vec2 halfSize{0.0f};
};
PictureFrame FrameOf(const eng::Mesh& mesh, eng::Quat pose);

}  // namespace content
