/*
 * Draws a UiDrawList in batches with one shader, one streamed vertex and index buffer, and one
 * cached texture per sprite. Render first calls Ensure, which builds the GL objects or starts over
 * when the current context has changed, then drops textures of dead sprites, uploads the geometry
 * and draws each batch with the texture TextureFor returns. Colours are premultiplied by alpha
 * throughout: in the uploaded pixels, in the fragment shader's tint and in the blend function, so
 * these three must change together.
 */
#include "platform/render/GlUiRenderer.hpp"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/render/GlProgram.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/UiDrawList.hpp"

namespace eng {
namespace {

// Positions arrive in pixels with the origin at the bottom left and are mapped to -1..1: on a
// screen 800 wide, x = 400 becomes 0 and x = 800 becomes 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The tint is premultiplied here. For distance fields the edge lies at alpha 0.5 and fades over a
// width taken from how fast the field changes per screen pixel, so it stays sharp at different
// scales: a change of 0.1 per pixel gives w = 0.075 and a fade from 0.425 to 0.575. The 1/255
// floor keeps the two smoothstep edges apart where the field is flat.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uDistanceField;
out vec4 outColor;
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (uDistanceField) {
        float d = texture(uTexture, vUv).a;
        float w = max(fwidth(d) * 0.75, 1.0 / 255.0);
        outColor = tint * smoothstep(0.5 - w, 0.5 + w, d);
    } else {
        outColor = texture(uTexture, vUv) * tint;
    }
}
)";

// Premultiplies colour by alpha, so filtered edges do not pick up the colour of clear pixels.
std::vector<std::uint8_t> Premultiplied(const Sprite& sprite) {
    // Works on a copy; the sprite keeps its straight-alpha pixels.
    std::vector<std::uint8_t> px = sprite.pixels();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        // Adding 127 rounds to nearest: colour 200 at alpha 128 becomes 100, and at alpha 255
        // colours stay exact. Alpha itself is left alone.
        unsigned a = px[i + 3];
        for (std::size_t k = 0; k < 3; ++k)
            px[i + k] = static_cast<std::uint8_t>((px[i + k] * a + 127) / 255);
    }
    return px;
}

}  // namespace

UiRenderer::~UiRenderer() {
    Release();
}

void UiRenderer::Release() {
    // Names are only meaningful in the context that made them; deleting them under another one
    // could hit unrelated objects.
    if (context_ && SDL_GL_GetCurrentContext() == context_) {
        for (auto& [key, tex] : textures_)
            glDeleteTextures(1, &tex.id);
        if (white_) glDeleteTextures(1, &white_);
        if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
        if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        // Assigning an empty program deletes the old one here, while its context is still current.
        // Forget below then matters only when this branch was skipped.
        program_ = {};
    }
    textures_.clear();
    white_ = vertexBuffer_ = indexBuffer_ = vao_ = 0;
    program_.Forget();
    // With the state cleared, a later Render builds everything again, even after a failed build.
    context_ = nullptr;
    failed_ = false;
}

bool UiRenderer::Ensure() {
    void* current = SDL_GL_GetCurrentContext();
    if (context_ != current) {
        // Another context: the old names mean nothing here.
        textures_.clear();
        white_ = vertexBuffer_ = indexBuffer_ = vao_ = 0;
        program_.Forget();
        failed_ = false;
        context_ = current;
    }
    if (program_.valid()) return true;
    // Remembers a failed build, so the shaders are not compiled and logged again on each frame. A
    // context change or Release allows another try.
    if (failed_) return false;
    program_ = GlProgram::Build("interface", kVertexShader, kFragmentShader);
    if (!program_.valid()) {
        failed_ = true;
        return false;
    }
    screenLoc_ = glGetUniformLocation(program_.id(), "uScreen");
    distanceLoc_ = glGetUniformLocation(program_.id(), "uDistanceField");
    textureLoc_ = glGetUniformLocation(program_.id(), "uTexture");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the index buffer and the attribute layout below, so Render only has
    // to bind the array to get both back.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    // One white pixel lets batches without a sprite use the same shader: white times the tint is
    // the tint.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

GLuint UiRenderer::TextureFor(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return white_;
    Texture& tex = textures_[sprite.get()];
    // All three must hold: a GL name exists, the weak pointer still leads to this very sprite
    // rather than a new one at a reused address, and the pixels have not changed since the upload.
    if (tex.id != 0 && tex.sprite.lock() == sprite && tex.version == sprite->version())
        return tex.id;
    // A changed sprite, or a new one at an old address, refills the existing name.
    if (tex.id == 0) glGenTextures(1, &tex.id);
    ++uploads_;
    tex.sprite = sprite;
    tex.version = sprite->version();
    glBindTexture(GL_TEXTURE_2D, tex.id);
    // Set here rather than relying on what other GL code left: an alignment of 8 would expect
    // padding after rows with an odd number of 4-byte pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sprite->distanceField) {
        // Sent as it is, since the shader reads only alpha from a distance field. It has no
        // mipmaps, so its minifying filter is plain linear.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width(), sprite->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, sprite->pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        std::vector<std::uint8_t> px = Premultiplied(*sprite);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width(), sprite->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, px.data());
        // Built from the premultiplied pixels, so the smaller levels do not blend in the colour of
        // clear pixels either.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from mixing in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex.id;
}

void UiRenderer::DropDeadTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.sprite.expired()) {
            // Render calls this after Ensure, so these names belong to the current context.
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool UiRenderer::Render(const UiDrawList& list, int width, int height) {
    if (!Ensure()) return false;
    // Done before the early return, so textures are freed even when there is nothing to draw.
    DropDeadTextures();
    if (list.batches().empty()) return true;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the shader's output already carries its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    program_.Use();
    glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureLoc_, 0);
    // TextureFor binds to the active unit, so unit 0, the one the sampler reads, must be selected
    // before the loop.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, unlike the index buffer's, so glBufferData
    // needs it set explicitly.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    // Batches are drawn in list order, so later ones cover earlier ones.
    for (const UiBatch& batch : list.batches()) {
        glUniform1i(distanceLoc_, batch.sprite && batch.sprite->distanceField ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.sprite));
        // With a buffer bound, the last argument is a byte offset: a firstIndex of 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glUseProgram(0);
    // The depth mask also governs clearing, so leaving it off would stop the next depth clear from
    // working. The depth test, culling and blending stay as set above, and code drawing afterwards
    // must set its own.
    glDepthMask(GL_TRUE);
    return true;
}

}  // namespace eng
