/*
 * Turns the active scene into sorted draw lists, one pass per camera, and hands them to the
 * backend. Draw runs Collect, which calls Gather once to list the visible components and then
 * BuildPass per camera to cull, sort and batch from those shared lists. RenderToPixels takes the
 * same path for a single camera into a separate list, offscreen_. Gather has to run before
 * BuildPass, and the lists point into the scene, so they are rebuilt for each use and emptied when
 * the scene unloads.
 */
#include "platform/render/RenderSystem.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/device/Screen.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The six planes of the view volume (inward normals, normalised) from a view-projection matrix.
struct Frustum {
    Vec4 planes[6];

    explicit Frustum(const Mat4& m) {
        // Matrices are indexed by column first, so a row is collected across the four columns.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        // A point is inside when its clip x, y and z each lie between -w and w, so each plane is
        // the w row plus or minus one other row.
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
        for (Vec4& p : planes) {
            // With unit normals the plane equation gives a real distance, which Outside can
            // compare with a radius.
            float len = glm::length(Vec3(p));
            if (len > 0.0f) p /= len;
        }
    }

    bool Outside(Vec3 center, float radius) const {
        for (const Vec4& p : planes) {
            // Culls only when the sphere is wholly behind one plane. A sphere near a corner may be
            // kept although it is out of view, which costs a draw but loses nothing visible.
            if (glm::dot(Vec3(p), center) + p.w < -radius) return true;
        }
        return false;
    }
};

bool IsSeeThrough(const Material& m) {
    // The colour's alpha counts as well as the shading, so a toon material faded to 0.5 is drawn
    // with the transparent meshes.
    return m.shading() == Shading::Transparent || m.color().w < 0.999f;
}

}  // namespace

RenderSystem& RenderSystem::Current() {
    return Engine::Current().System<RenderSystem>();
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void RenderSystem::AddCamera(Ref<Camera> camera) {
    if (!camera) return;
    for (const Ref<Camera>& c : cameras_) {
        if (c == camera) return;
    }
    cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Ref<Camera> camera) {
    // Entries whose camera is gone are dropped in the same sweep.
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c == camera; });
}

const std::vector<Ref<Camera>>& RenderSystem::cameras() {
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    return cameras_;
}

void RenderSystem::OnSceneUnload() {
    cameras_.clear();
    meshItems_.clear();
    billboards_.clear();
    // Resets every pass, including those beyond passCount, so no draw of the old scene remains in
    // the reused ones.
    for (CameraPass& p : frame_.passes)
        p.Reset();
    frame_.passCount = 0;
}

void RenderSystem::Gather() {
    meshItems_.clear();
    billboards_.clear();
    for (const auto& object : Engine::Current().scene().objects()) {
        if (!object->activeInHierarchy() || object->IsMarkedForDestroy()) continue;
        const auto& components = object->components();
        for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const Component* c = components[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            if (const auto* r = dynamic_cast<const MeshRenderer*>(c)) {
                Ref<MeshFilter> filter = object->GetComponent<MeshFilter>();
                // A renderer without a mesh, vertices or materials adds no item, and BuildPass
                // relies on this.
                if (!filter || !filter->sharedMesh()) continue;
                const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
                if (mesh->vertexCount() == 0 || r->sharedMaterials().empty()) continue;
                MeshItem item{r, mesh, object->transformRef().localToWorldMatrix(), {}, 0.0f};
                const Bounds& b = mesh->bounds();
                item.center = Vec3(item.model * Vec4(b.center, 1.0f));
                // The longest axis of the model matrix scales the sphere, so it still encloses the
                // mesh under uneven scaling. Extents (1, 2, 2) have length 3; with a largest scale
                // of 2 the radius is 6.
                float scale =
                    std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                              glm::length(Vec3(item.model[2]))});
                item.radius = glm::length(b.extents) * scale;
                // A NaN centre would pass the frustum test, since comparisons with NaN are false,
                // and would give a depth that std::sort cannot order.
                if (!std::isfinite(item.radius) || !std::isfinite(item.center.x) ||
                    !std::isfinite(item.center.y) || !std::isfinite(item.center.z)) {
                    continue;
                }
                meshItems_.push_back(std::move(item));
            } else if (const auto* b = dynamic_cast<const BillboardRenderer*>(c)) {
                billboards_.push_back(b);
            }
        }
    }
}

void RenderSystem::BuildPass(const Camera& camera, CameraPass& pass) {
    pass.Reset();
    const Transform& t = *camera.transform();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    Quat rot = t.rotation();
    pass.eye = CameraView{t.position(), rot * kRight, rot * kUp, rot * kForward};
    pass.background = camera.backgroundColor;
    pass.clear = camera.clearFlags;
    const SceneLook& look = frame_.look;
    pass.fogColor = look.fogUsesCameraBackground ? camera.backgroundColor : look.fogColor;

    const Frustum frustum(pass.projection * pass.view);
    for (const MeshItem& item : meshItems_) {
        const int subMeshes = item.mesh->subMeshCount();
        // Reads the shared list, so drawing does not create material copies. Gather has left out
        // empty lists, so size() - 1 below cannot wrap around.
        const auto& materials = item.renderer->sharedMaterials();
        if (frustum.Outside(item.center, item.radius)) {
            stats_.culled += subMeshes;
            continue;
        }
        // Distance along the view direction to the centre of the whole mesh, so all its sub-meshes
        // sort at one depth.
        float depth = glm::dot(item.center - pass.eye.position, pass.eye.forward);
        for (int s = 0; s < subMeshes; ++s) {
            if (item.mesh->GetTriangles(s).empty()) continue;
            // Sub-meshes beyond the material list reuse the last material.
            const Material* m =
                materials[std::min<std::size_t>(static_cast<std::size_t>(s), materials.size() - 1)]
                    .get();
            // An empty slot or an almost fully transparent colour draws nothing, so no draw is
            // made.
            if (!m || m->color().w <= 0.001f) continue;
            MeshDraw draw{item.mesh, s, m, item.model, depth, false, 0.0f};
            if (IsSeeThrough(*m)) {
                pass.transparent.push_back(std::move(draw));
                continue;
            }
            // A toon material without "_Outline" gets the outline; only a value of exactly 0
            // switches it off. "_OutlineWidth" replaces the scene's width when the material has
            // it.
            if (look.outline && m->shading() == Shading::Toon &&
                !(m->HasFloat("_Outline") && m->GetFloat("_Outline") == 0.0f)) {
                draw.outline = true;
                draw.outlineWidth =
                    m->HasFloat("_OutlineWidth") ? m->GetFloat("_OutlineWidth") : look.outlineWidth;
            }
            pass.opaque.push_back(std::move(draw));
        }
    }
    // Near to far, so the depth test can reject hidden pixels early.
    std::sort(pass.opaque.begin(), pass.opaque.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth < b.viewDepth; });
    // Far to near, so that nearer surfaces blend over those behind them.
    std::sort(pass.transparent.begin(), pass.transparent.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });
    stats_.meshDraws += static_cast<int>(pass.opaque.size() + pass.transparent.size());

    for (const BillboardRenderer* b : billboards_) {
        std::size_t first = pass.billboardVertices.size();
        // All billboards append to one vertex buffer, and each batch records its own slice as
        // first and count. A renderer that adds nothing gets no batch.
        b->AppendGeometry(pass.eye, pass.billboardVertices);
        std::size_t count = pass.billboardVertices.size() - first;
        if (count == 0) continue;
        // One depth serves the whole batch, so quads within a renderer are not sorted against each
        // other here.
        float depth = glm::dot(b->SortPoint() - pass.eye.position, pass.eye.forward);
        pass.billboards.push_back({first, count, b->look, b->blend, depth});
    }
    std::sort(
        pass.billboards.begin(), pass.billboards.end(),
        [](const BillboardBatch& a, const BillboardBatch& b) { return a.viewDepth > b.viewDepth; });
    stats_.billboardTriangles += static_cast<int>(pass.billboardVertices.size() / 3);
}

void RenderSystem::Collect() {
    // Cleared first, because BuildPass adds to the counters for each camera.
    stats_ = RenderStats{};
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    // Copied before the passes are built, since BuildPass reads it from frame_.
    frame_.look = RenderSettings::Current();
    Gather();
    std::vector<Ref<Camera>> order = Camera::allCameras();
    // The list grows but does not shrink, so passes can be reused between frames. Only the first
    // passCount entries belong to this frame.
    if (frame_.passes.size() < order.size()) frame_.passes.resize(order.size());
    frame_.passCount = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        BuildPass(*order[i], frame_.passes[i]);
    stats_.cameras = static_cast<int>(order.size());
}

bool RenderSystem::RenderToPixels(Camera& camera, int width, int height,
                                  std::vector<std::uint8_t>& rgba) {
    if (!backend_ || width <= 0 || height <= 0) return false;
    Gather();
    // Set before BuildPass asks the camera for its projection, and put back to 0 by 0 as soon as
    // the pass is built.
    camera.SetTargetSize(width, height);
    offscreen_.width = width;
    offscreen_.height = height;
    offscreen_.look = RenderSettings::Current();
    // A single pass is kept and reused by later calls, and frame_ keeps the passes of the last
    // drawn frame.
    if (offscreen_.passes.empty()) offscreen_.passes.resize(1);
    offscreen_.passCount = 1;
    BuildPass(camera, offscreen_.passes[0]);
    camera.SetTargetSize(0, 0);
    RenderStats scratch;
    return backend_->RenderOffscreen(offscreen_, scratch, rgba);
}

void RenderSystem::Draw() {
    // Without a backend nothing is collected either, and the stats keep their previous values.
    if (!backend_) return;
    auto start = Clock::now();
    Collect();
    // Written after Collect, which resets the stats and would erase an earlier value.
    stats_.collectMicros = MicrosSince(start);
    auto submit = Clock::now();
    backend_->Render(frame_, stats_);
    stats_.submitMicros = MicrosSince(submit);
}

}  // namespace eng
