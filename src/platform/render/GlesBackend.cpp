/*
 * Draws a frame's camera passes with OpenGL ES 3.0, either into the framebuffer that is bound or
 * into an offscreen one whose pixels are read back. Init builds three shader programs and the
 * billboard vertex layout; Render then takes each pass through clear, opaque meshes, outlines,
 * transparent meshes and billboards. The order matters because the later steps test against the
 * depth the opaque meshes left. The helpers rely on GL state set by Render and on uniforms that
 * stay in a program between draws. RenderOffscreen runs the same Render, then puts back the screen
 * size that ReadPixels uses.
 */
#include "platform/render/GlesBackend.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.hpp"

namespace eng {
namespace {

// uSurface is read in both stages, so both declare it highp: the default int precision differs
// between vertex and fragment shaders, and a uniform whose precision differs does not link. At the
// peak of the jelly swing squash is 0.07, so height grows to 1.07 while both widths shrink to
// 0.965, which roughly keeps the volume. vDistance is taken after the displacement, so fog follows
// the moved surface.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uCameraPosition;
uniform highp int uSurface;
uniform vec3 uModelOrigin;
uniform vec3 uImpactOrigin;
uniform float uControlTime;
out vec3 vNormal;
out vec4 vColor;
out float vDistance;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    if (uSurface == 1) {
        // Jelly: the body squashes and stretches about its origin while ripples run out from
        // the impact point along the surface normal.
        float t = uControlTime;
        float squash = sin(t * 7.0) * 0.07;
        vec3 rel = world.xyz - uModelOrigin;
        rel *= vec3(1.0 - squash * 0.5, 1.0 + squash, 1.0 - squash * 0.5);
        float d = distance(world.xyz, uImpactOrigin);
        float ripple = sin(d * 9.0 - t * 14.0) * 0.04;
        vec3 n = length(vNormal) > 1e-6 ? normalize(vNormal) : vec3(0.0);
        world.xyz = uModelOrigin + rel + n * ripple;
    }
    vColor = aColor;
    vWorld = world.xyz;
    vDistance = distance(world.xyz, uCameraPosition);
    gl_Position = uViewProj * world;
}
)";

// Toon light: one of up to three flat brightness bands, picked by how directly the face looks
// at the light; then linear fog towards the fog colour.
constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in float vDistance;
in vec3 vWorld;
uniform vec4 uColor;
uniform int uLit;
uniform highp int uSurface;
uniform vec2 uTextureOffset;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec4 uBands;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        float ndl = dot(normalize(vNormal), uLightDirection);
        float light = ndl > uBands.x ? 1.0 : (ndl > uBands.y ? uBands.z : uBands.w);
        rgb *= light * uLightColor;
    }
    if (uSurface == 2) {
        // Water: two crossing ripple fields scrolled by the texture offset, with bright crests.
        vec2 p = vWorld.xz * 1.6 + uTextureOffset * 6.0;
        float w = sin(p.x + 0.8 * sin(p.y * 0.7)) * sin(p.y * 1.3 + 0.6 * sin(p.x * 0.5));
        rgb *= 0.88 + 0.18 * w;
        rgb = mix(rgb, vec3(1.0), smoothstep(0.82, 0.97, w) * 0.55);
    }
    float fog = clamp((vDistance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog), base.a);
}
)";

// Inverted hull: back faces pushed out a fixed number of pixels along the welded normals.
constexpr const char* kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aOutlineNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
uniform float uWidth;
uniform vec2 uViewport;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 clip = uViewProj * world;
    vec3 worldNormal = mat3(uModel) * aOutlineNormal;
    vec2 pixels = (uViewProj * vec4(worldNormal, 0.0)).xy * uViewport;
    float len = length(pixels);
    if (len > 1e-6) clip.xy += (pixels / len) * (2.0 * uWidth / uViewport) * clip.w;
    vDistance = distance(world.xyz, uCameraPosition);
    gl_Position = clip;
}
)";

// Uses the same fog formula as the mesh shader, so a silhouette fades at the same rate as the body
// it surrounds.
constexpr const char* kOutlineFragment = R"(#version 300 es
precision highp float;
in float vDistance;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float fog = clamp((vDistance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColor = vec4(mix(uColor.rgb, uFogColor, fog), uColor.a);
}
)";

// Positions arrive already in world space, so there is no model matrix. Locations 0 and 2 must
// agree with GlMeshCache::kPosition and kColor, and location 4 with kUV, because Init wires the
// buffer by those numbers.
constexpr const char* kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec2 aUV;
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec2 vUV;
out float vDistance;
void main() {
    vColor = aColor;
    vUV = aUV;
    vDistance = distance(aPosition, uCameraPosition);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Looks: 0 solid quad or strip, 1 round dot with a crisp edge, 2 soft puff.
constexpr const char* kBillboardFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUV;
in float vDistance;
uniform int uLook;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    float r = length(vUV * 2.0 - 1.0);
    if (uLook == 1) alpha *= 1.0 - smoothstep(0.8, 1.0, r);
    if (uLook == 2) alpha *= pow(clamp(1.0 - r * r, 0.0, 1.0), 1.5);
    if (alpha < 0.004) discard;
    float fog = clamp((vDistance - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), alpha);
}
)";

constexpr GLuint kUV = 4;
constexpr int kSweepEveryFrames = 120;

// With an element buffer bound, glDrawElements takes a byte offset dressed up as a pointer.
// Indices are 32 bits wide, so first = 6 gives offset 24.
const void* IndexOffset(GLsizei first) {
    return reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t));
}

}  // namespace

// The constructor is private, hence the plain new. When Init fails the half-built object is
// destroyed here, and the destructor skips the handles that are still 0.
std::unique_ptr<GlesBackend> GlesBackend::Create() {
    std::unique_ptr<GlesBackend> backend(new GlesBackend());
    if (!backend->Init()) return nullptr;
    return backend;
}

bool GlesBackend::Init() {
    meshProgram_ = GlProgram::Build("toon mesh", kMeshVertex, kMeshFragment);
    outlineProgram_ = GlProgram::Build("outline", kOutlineVertex, kOutlineFragment);
    billboardProgram_ = GlProgram::Build("billboard", kBillboardVertex, kBillboardFragment);
    // One missing program fails the whole backend, and this is tested before any buffer or vertex
    // array is made, so the early return leaves none behind.
    if (!meshProgram_.valid() || !outlineProgram_.valid() || !billboardProgram_.valid()) {
        Log::Error("renderer: shaders did not build, nothing will be drawn");
        return false;
    }
    const GlProgram& m = meshProgram_;
    // These lists fill the structs by position. Every field is a GLint, so a name out of step with
    // the field order in the header still compiles and sends values to the wrong uniform.
    mesh_ = {m.Uniform("uModel"),          m.Uniform("uViewProj"),     m.Uniform("uNormalMatrix"),
             m.Uniform("uCameraPosition"), m.Uniform("uColor"),        m.Uniform("uLit"),
             m.Uniform("uLightDirection"), m.Uniform("uLightColor"),   m.Uniform("uBands"),
             m.Uniform("uFogColor"),       m.Uniform("uFogRange"),     m.Uniform("uSurface"),
             m.Uniform("uModelOrigin"),    m.Uniform("uImpactOrigin"), m.Uniform("uControlTime"),
             m.Uniform("uTextureOffset")};
    const GlProgram& o = outlineProgram_;
    outline_ = {o.Uniform("uModel"),    o.Uniform("uViewProj"), o.Uniform("uCameraPosition"),
                o.Uniform("uColor"),    o.Uniform("uWidth"),    o.Uniform("uViewport"),
                o.Uniform("uFogColor"), o.Uniform("uFogRange")};
    const GlProgram& b = billboardProgram_;
    billboard_ = {b.Uniform("uViewProj"), b.Uniform("uCameraPosition"), b.Uniform("uLook"),
                  b.Uniform("uFogColor"), b.Uniform("uFogRange")};

    glGenVertexArrays(1, &billboardVao_);
    glGenBuffers(1, &billboardBuffer_);
    // The vertex array records each attribute's layout together with the buffer bound when
    // glVertexAttribPointer is called, so the buffer has to be bound first. DrawBillboards then
    // only needs to bind the vertex array to get all three attributes.
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(GlMeshCache::kPosition);
    glVertexAttribPointer(GlMeshCache::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(GlMeshCache::kColor);
    glVertexAttribPointer(GlMeshCache::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(BillboardVertex, color)));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BillboardVertex, uv)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

GlesBackend::~GlesBackend() {
    if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
    if (billboardBuffer_) glDeleteBuffers(1, &billboardBuffer_);
    ReleaseOffscreen();
}

// Writes to whichever program is current, so the caller must have called Use() on the one that
// owns these locations. The range goes out as start and 1 / span to spare the shader a division:
// start 20 and end 70 give (20, 0.02), and a fragment at distance 45 gets fog 0.5.
void GlesBackend::SetFog(GLint colorLoc, GLint rangeLoc, const CameraPass& pass,
                         const SceneLook& look) {
    glUniform3f(colorLoc, pass.fogColor.x, pass.fogColor.y, pass.fogColor.z);
    if (look.fog && std::isfinite(look.fogStartDistance) && std::isfinite(look.fogEndDistance)) {
        // The floor keeps the division finite when the end is at or before the start; fog then
        // becomes a nearly hard edge at the start distance.
        float span = std::max(look.fogEndDistance - look.fogStartDistance, 1e-3f);
        glUniform2f(rangeLoc, look.fogStartDistance, 1.0f / span);
    } else {
        // A zero factor makes the shader's fog term 0 at any distance, so switching fog off needs
        // no separate shader or flag.
        glUniform2f(rangeLoc, 0.0f, 0.0f);
    }
}

// Serves both the opaque and the transparent list, in list order; depth and blend state are the
// caller's. Light, bands and fog are not set here: Render stores them in the mesh program
// beforehand, and they survive the outline drawing that comes between the two calls.
void GlesBackend::DrawMeshes(const CameraPass& pass, const std::vector<MeshDraw>& draws,
                             const Mat4& viewProj, RenderStats& stats) {
    if (draws.empty()) return;
    meshProgram_.Use();
    glUniformMatrix4fv(mesh_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(mesh_.cameraPosition, 1, glm::value_ptr(pass.eye.position));
    // Remembers the vertex array across neighbouring draws, so a run of draws of one mesh binds it
    // once. It starts at 0 on each call because other helpers bind their own in between.
    GLuint bound = 0;
    for (const MeshDraw& d : draws) {
        bool uploaded = false;
        const GlMeshCache::Entry& e = meshes_.Get(d.mesh, uploaded);
        if (uploaded) {
            ++stats.meshUploads;
            ++totalUploads_;
        }
        // A draw may name a sub-mesh its mesh does not have: number 2 of a mesh with two
        // sub-meshes is skipped.
        if (d.subMesh >= static_cast<int>(e.subMeshes.size())) continue;
        const GlMeshCache::SubMeshRange& range = e.subMeshes[static_cast<std::size_t>(d.subMesh)];
        if (range.count == 0) continue;
        if (e.vao != bound) {
            glBindVertexArray(e.vao);
            bound = e.vao;
        }
        // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched
        // by 2 along x gets a factor of 0.5 on the normal's x. The length changes too, which is
        // why the fragment shader normalizes.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        Color c = d.material->color();
        glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(mesh_.color, c.x, c.y, c.z, c.w);
        glUniform1i(mesh_.lit, d.material->shading() == Shading::Unlit ? 0 : 1);
        SetSurface(*d.material);
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, IndexOffset(range.first));
        stats.triangles += range.count / 3;
    }
}

// The numbers 1 and 2 are the ones the mesh shaders compare uSurface with. The surface is written
// for every draw, plain ones included, because the uniform would otherwise keep the last value and
// the next mesh would wobble too. The extra uniforms are read only in their own branch, so old
// values there do not show.
void GlesBackend::SetSurface(const Material& m) {
    const Shading s = m.shading();
    const int surface = s == Shading::Jelly ? 1 : (s == Shading::Water ? 2 : 0);
    glUniform1i(mesh_.surface, surface);
    if (surface == 1) {
        const Vec4 origin = m.GetVector("_ModelOrigin");
        const Vec4 impact = m.GetVector("_ImpactOrigin");
        glUniform3f(mesh_.modelOrigin, origin.x, origin.y, origin.z);
        glUniform3f(mesh_.impactOrigin, impact.x, impact.y, impact.z);
        glUniform1f(mesh_.controlTime, m.GetFloat("_ControlTime"));
    } else if (surface == 2) {
        const Vec2 offset = m.mainTextureOffset();
        glUniform2f(mesh_.textureOffset, offset.x, offset.y);
    }
}

// Draws the opaque meshes a second time, slightly enlarged. It needs the depth they have just
// written: the body hides the enlarged hull except where it sticks out past the rim.
void GlesBackend::DrawOutlines(const CameraPass& pass, const Mat4& viewProj,
                               const FrameDrawList& frame) {
    const SceneLook& look = frame.look;
    if (!look.outline) return;
    outlineProgram_.Use();
    glUniformMatrix4fv(outline_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(outline_.cameraPosition, 1, glm::value_ptr(pass.eye.position));
    glUniform4f(outline_.color, look.outlineColor.x, look.outlineColor.y, look.outlineColor.z,
                1.0f);
    glUniform2f(outline_.viewport, static_cast<float>(frame.width),
                static_cast<float>(frame.height));
    SetFog(outline_.fogColor, outline_.fogRange, pass, look);
    // Widths are given for a picture 1170 pixels high and grow with the real height: at 2340
    // pixels a width of 3 is drawn as 6. The cap of 50 below applies before this scaling.
    const float scale = static_cast<float>(frame.height) / 1170.0f;
    // Culling front faces leaves the far side of the hull, so it cannot cover the body. This
    // depends on the clockwise winding Render has set.
    glCullFace(GL_FRONT);
    GLuint bound = 0;
    for (const MeshDraw& d : pass.opaque) {
        // Written as a negated comparison so that a NaN width is skipped as well.
        if (!d.outline || !(d.outlineWidth > 0.0f)) continue;
        bool uploaded = false;
        // Uploads are not counted here, since each of these draws has just been through the cache
        // in DrawMeshes.
        const GlMeshCache::Entry& e = meshes_.Get(d.mesh, uploaded);
        if (d.subMesh >= static_cast<int>(e.subMeshes.size())) continue;
        const GlMeshCache::SubMeshRange& range = e.subMeshes[static_cast<std::size_t>(d.subMesh)];
        if (range.count == 0) continue;
        if (e.vao != bound) {
            glBindVertexArray(e.vao);
            bound = e.vao;
        }
        glUniformMatrix4fv(outline_.model, 1, GL_FALSE, glm::value_ptr(d.model));
        glUniform1f(outline_.width, std::min(d.outlineWidth, 50.0f) * scale);
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, IndexOffset(range.first));
    }
    // The transparent meshes come next and expect back faces to be culled.
    glCullFace(GL_BACK);
}

// All batches of the pass share one vertex upload, and each batch then draws its own range of it.
// They are drawn in list order, which matters for alpha blending because each one mixes with what
// is already there.
void GlesBackend::DrawBillboards(const CameraPass& pass, const Mat4& viewProj,
                                 const FrameDrawList& frame) {
    if (pass.billboards.empty()) return;
    const std::size_t n = pass.billboardVertices.size();
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer_);
    if (n > billboardCapacity_) {
        // Growing to at least double keeps reallocations rare: from 100 vertices, a need for 120
        // allocates 200, while a need for 500 allocates exactly 500. The buffer keeps its name, so
        // the layout recorded in the vertex array still holds.
        billboardCapacity_ = std::max(n, billboardCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(billboardCapacity_ * sizeof(BillboardVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(BillboardVertex)),
                    pass.billboardVertices.data());
    billboardProgram_.Use();
    glUniformMatrix4fv(billboard_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(billboard_.cameraPosition, 1, glm::value_ptr(pass.eye.position));
    SetFog(billboard_.fogColor, billboard_.fogRange, pass, frame.look);
    // Strips and quads must show whichever way they wind on screen.
    glDisable(GL_CULL_FACE);
    for (const BillboardBatch& b : pass.billboards) {
        if (b.blend == BlendMode::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // The enum's values have to match the numbers uLook is compared with in
        // kBillboardFragment.
        glUniform1i(billboard_.look, static_cast<int>(b.look));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesBackend::Render(const FrameDrawList& frame, RenderStats& stats) {
    ++frames_;
    width_ = frame.width;
    height_ = frame.height;
    glViewport(0, 0, frame.width, frame.height);
    // glClear obeys the depth mask, so it must be on before any clear.
    glDepthMask(GL_TRUE);
    // Without a pass nothing else would clear the picture, and old contents could remain.
    if (frame.passCount == 0) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const SceneLook& look = frame.look;
    Vec3 toLight = -look.lightDirection;
    float len = glm::length(toLight);
    // A zero or non-finite light direction falls back to light from straight above, as normalizing
    // it would spread NaN through the shading.
    toLight = len > 1e-6f && std::isfinite(len) ? toLight / len : kUp;
    // x and y are thresholds on the cosine between normal and light, z and w the brightness below
    // them. With three bands a cosine of 0.3 lies between 0.1 and 0.6 and gets midBrightness. With
    // two bands the thresholds coincide, so the middle is never chosen. Otherwise -2 lies below
    // any cosine and everything is fully lit.
    Vec4 bands = look.toonBands >= 3   ? Vec4(0.6f, 0.1f, look.midBrightness, look.shadowBrightness)
                 : look.toonBands == 2 ? Vec4(0.1f, 0.1f, look.midBrightness, look.shadowBrightness)
                                       : Vec4(-2.0f, -2.0f, 1.0f, 1.0f);

    for (std::size_t i = 0; i < frame.passCount; ++i) {
        const CameraPass& pass = frame.passes[i];
        if (pass.clear == CameraClear::SolidColor) {
            // The screen stays opaque; an offscreen picture keeps the camera's alpha.
            const float alpha = drawingOffscreen_ ? pass.background.w : 1.0f;
            glClearColor(pass.background.x, pass.background.y, pass.background.z, alpha);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (pass.clear == CameraClear::DepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        const Mat4 viewProj = pass.projection * pass.view;

        // Set once per pass for both DrawMeshes calls; the fog colour belongs to the pass, so it
        // can change from one camera to the next.
        meshProgram_.Use();
        glUniform3fv(mesh_.lightDirection, 1, glm::value_ptr(toLight));
        glUniform3f(mesh_.lightColor, look.lightColor.x, look.lightColor.y, look.lightColor.z);
        glUniform4fv(mesh_.bands, 1, glm::value_ptr(bands));
        SetFog(mesh_.fogColor, mesh_.fogRange, pass, look);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);  // front faces wind clockwise on screen, normal = (b-a)x(c-a)
        glCullFace(GL_BACK);
        DrawMeshes(pass, pass.opaque, viewProj, stats);
        DrawOutlines(pass, viewProj, frame);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces are still hidden by opaque ones but leave no depth, so they do not
        // cut out what is blended behind them later.
        glDepthMask(GL_FALSE);
        DrawMeshes(pass, pass.transparent, viewProj, stats);
        DrawBillboards(pass, viewProj, frame);
        glDepthMask(GL_TRUE);
    }

    // Leave a plain state for whoever draws next (the interface).
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);

    stats.totalUploads = totalUploads_;
    // Runs after the last draw, when no reference obtained from the cache is in use any more.
    // Offscreen pictures pass through here too and count towards the 120 frames.
    if (frames_ % kSweepEveryFrames == 0) meshes_.Sweep();
}

void GlesBackend::RenderInterface(const UiDrawList& list, int screenWidth, int screenHeight) {
    interface_->Render(list, screenWidth, screenHeight);
}

void GlesBackend::ReleaseInterface() {
    interface_->Release();
}

void GlesBackend::WaitUntilDrawn() {
    glFinish();
}

// Reads the bound framebuffer at the size of the last on-screen Render, and fails if there has
// been none. On a GL error rgba is left as it was, though width and height are already written.
bool GlesBackend::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (width_ <= 0 || height_ <= 0) return false;
    width = width_;
    height = height_;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> raw(w * h * 4);
    // Empties errors left by earlier calls, so the check below speaks only for this read.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    for (std::size_t y = 0; y < h; ++y) {  // GL's first row is the bottom one
        // With h = 3, output row 0 takes raw row 2 and output row 2 takes raw row 0.
        std::copy_n(raw.data() + (h - 1 - y) * w * 4, w * 4, rgba.data() + y * w * 4);
    }
    return true;
}

// Resets the handles to 0, so calling it again, or before anything was made, deletes nothing.
void GlesBackend::ReleaseOffscreen() {
    if (offscreen_.framebuffer) glDeleteFramebuffers(1, &offscreen_.framebuffer);
    if (offscreen_.color) glDeleteRenderbuffers(1, &offscreen_.color);
    if (offscreen_.depth) glDeleteRenderbuffers(1, &offscreen_.depth);
    offscreen_ = OffscreenTarget{};
}

// Reuses the target while the size stays the same and rebuilds it otherwise. The size is stored
// only once the framebuffer is complete; after a failure everything is released, so the next call
// tries again.
bool GlesBackend::EnsureOffscreen(int width, int height) {
    if (offscreen_.framebuffer && offscreen_.width == width && offscreen_.height == height)
        return true;
    ReleaseOffscreen();
    glGenFramebuffers(1, &offscreen_.framebuffer);
    glGenRenderbuffers(1, &offscreen_.color);
    glGenRenderbuffers(1, &offscreen_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen_.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen_.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              offscreen_.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              offscreen_.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("GlesBackend: offscreen picture of " + std::to_string(width) + "x" +
                     std::to_string(height) + " could not be made");
        ReleaseOffscreen();
        return false;
    }
    offscreen_.width = width;
    offscreen_.height = height;
    return true;
}

// Returns true only if neither the drawing nor the read raised a GL error; by then rgba has
// already been resized. Its rows stay in GL's order, bottom row first, unlike those from
// ReadPixels.
bool GlesBackend::RenderOffscreen(const FrameDrawList& frame, RenderStats& stats,
                                  std::vector<std::uint8_t>& rgba) {
    if (frame.width <= 0 || frame.height <= 0 || !EnsureOffscreen(frame.width, frame.height))
        return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    // Render overwrites both members with the offscreen size, so they are saved first.
    const int screenWidth = width_, screenHeight = height_;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
    drawingOffscreen_ = true;
    Render(frame, stats);
    drawingOffscreen_ = false;
    rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // ReadPixels and the interface go on with the screen's size.
    width_ = screenWidth;
    height_ = screenHeight;
    // A size of 0 means no frame has been drawn on screen yet, so there is no viewport to return
    // to.
    if (screenWidth > 0 && screenHeight > 0) glViewport(0, 0, screenWidth, screenHeight);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace eng
