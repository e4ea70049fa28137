#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/GlProgram.hpp"

namespace eng {

class Sprite;
class UiDrawList;

// Draws the interface's triangles with OpenGL ES 3.0 over the picture already on screen:
// premultiplied alpha blending, no depth test, sprites uploaded on first use (again when their
// version changes) and dropped when the sprite dies. Must be used while a GL context is current;
// if the current context changes, the GL objects of the old one are forgotten, not deleted.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // False when the shaders could not be built (logged once).
    bool Render(const UiDrawList& list, int screenWidth, int screenHeight);
    // Deletes the GL objects if their context is current, forgets them otherwise.
    void Release();

    std::size_t cachedTextures() const { return textures_.size(); }
    // Sprites sent to the GPU since this renderer was made (a new sprite or a changed one).
    std::uint64_t textureUploads() const { return uploads_; }

private:
    struct Texture {
        std::weak_ptr<Sprite> sprite;
        GLuint id = 0;
        std::uint64_t version = 0;
    };

    bool Ensure();
    GLuint TextureFor(const std::shared_ptr<Sprite>& sprite);
    void DropDeadTextures();

    void* context_ = nullptr;
    bool failed_ = false;
    GlProgram program_;
    GLint screenLoc_ = -1;
    GLint distanceLoc_ = -1;
    GLint textureLoc_ = -1;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint white_ = 0;
    std::unordered_map<const Sprite*, Texture> textures_;
    std::uint64_t uploads_ = 0;
};

}  // namespace eng
