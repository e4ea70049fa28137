#include "content/weapons/WeaponPictures.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "content/weapons/WeaponPose.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshOutline.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteCache.hpp"

namespace content {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

namespace {

// Far below anything a level builds, and outside every other camera's view.
const Vec3 kStudio{0.0f, -5000.0f, 0.0f};
constexpr float kFieldOfView = 20.0f;
constexpr float kDistance = 6.6f;  // a weapon scaled to a half size of 1 fills the picture
constexpr float kFill = 0.94f;

// Averages each block of supersampled pixels; colours weighted by alpha so the transparent
// background does not darken the anti-aliased rim.
void Downsample(const std::vector<std::uint8_t>& big, int factor, eng::Sprite& out) {
    const int w = out.width(), h = out.height(), bigW = w * factor;
    auto& px = out.pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const std::size_t i =
                        (static_cast<std::size_t>(y * factor + dy) * bigW + x * factor + dx) * 4;
                    const float al = big[i + 3] / 255.0f;
                    r += big[i] * al;
                    g += big[i + 1] * al;
                    b += big[i + 2] * al;
                    a += al;
                }
            }
            const std::size_t o = (static_cast<std::size_t>(y) * w + x) * 4;
            const float n = static_cast<float>(factor * factor);
            px[o] = static_cast<std::uint8_t>(a > 0 ? std::min(255.0f, r / a) : 0);
            px[o + 1] = static_cast<std::uint8_t>(a > 0 ? std::min(255.0f, g / a) : 0);
            px[o + 2] = static_cast<std::uint8_t>(a > 0 ? std::min(255.0f, b / a) : 0);
            px[o + 3] = static_cast<std::uint8_t>(std::min(255.0f, 255.0f * a / n + 0.5f));
        }
    }
    out.MarkChanged();
}

std::string PictureKey(game::TumSilahlar weapon) {
    return "weapons/picture " + game::SilahAdi(weapon);
}

}  // namespace

Ref<WeaponPictures> WeaponPictures::Create(const WeaponSet& set) {
    Ref<SceneObject> studio = SceneObject::Create("SilahStudyosu");
    studio->transform()->SetPosition(kStudio);
    Ref<WeaponPictures> p = studio->AddComponent<WeaponPictures>();

    Ref<SceneObject> eye = SceneObject::Create("Kamera", studio->transform());
    eye->transform()->SetLocalPosition(Vec3(0.0f, 0.0f, -kDistance));
    p->camera_ = eye->AddComponent<eng::Camera>();
    p->camera_->fieldOfView = kFieldOfView;
    p->camera_->nearClipPlane = 1.0f;
    p->camera_->farClipPlane = 2.0f * kDistance;
    p->camera_->backgroundColor = eng::Color(0.0f);
    p->camera_->SetEnabled(false);  // draws offscreen only, never to the screen

    // The picture material draws a bolder silhouette than the scene's, as icons want.
    auto material = set.body->Clone();
    eng::SpriteCache& cache = eng::SpriteCache::Get();
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        const auto w = static_cast<game::TumSilahlar>(i);
        const std::size_t k = static_cast<std::size_t>(i);
        // A picture drawn by an earlier scene is kept with the engine and not drawn again; the
        // blank one waiting to be drawn is kept too, so a reload does not make it afresh.
        if (std::shared_ptr<eng::Sprite> drawn = cache.Kept(PictureKey(w))) {
            p->pictures_[k] = std::move(drawn);
            continue;
        }
        p->pictures_[k] = cache.Find(PictureKey(w) + " blank", [w] {
            return eng::Sprite::Create("resim " + game::SilahAdi(w), kSize, kSize);
        });

        Ref<SceneObject> holder = SceneObject::Create(game::SilahAdi(w), studio->transform());
        Ref<SceneObject> model = SceneObject::Create("Model", holder->transform());
        model->AddComponent<eng::MeshFilter>()->SetSharedMesh(set.mesh(w));
        model->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
        model->AddComponent<eng::MeshOutline>()->width = kOutlineWidth;
        const PictureFrame f = FrameOf(*set.mesh(w), PicturePose());
        const float scale = kFill / std::max({f.halfSize.x, f.halfSize.y, 1e-3f});
        holder->transform()->SetLocalScale(Vec3(scale));
        model->transform()->SetLocalRotation(PicturePose());
        model->transform()->SetLocalPosition(-Vec3(f.center, 0.0f));
        holder->SetActive(false);
        p->models_[k] = holder;
        p->pending_.push_back(w);
    }
    return p;
}

void WeaponPictures::DrawFirst(game::TumSilahlar weapon) {
    auto it = std::find(pending_.begin(), pending_.end(), weapon);
    if (it == pending_.end()) return;
    pending_.erase(it);
    pending_.push_front(weapon);
}

bool WeaponPictures::DrawOne(game::TumSilahlar weapon) {
    auto& renderer = eng::RenderSystem::Current();
    if (!renderer.hasGpu()) {
        if (!noGpuLogged_) {
            eng::Log::Info("WeaponPictures: no GPU, the weapon pictures stay blank");
            noGpuLogged_ = true;
        }
        return false;
    }
    auto model = models_[static_cast<std::size_t>(weapon)];
    const int big = kSize * kSupersample;
    model->SetActive(true);
    const bool ok = renderer.RenderToPixels(*camera_, big, big, pixels_);
    model->SetActive(false);
    if (!ok) {
        eng::Log::Warning("WeaponPictures: the picture of " + game::SilahAdi(weapon) +
                          " could not be drawn");
        return false;
    }
    Downsample(pixels_, kSupersample, *pictures_[static_cast<std::size_t>(weapon)]);
    eng::SpriteCache::Get().Keep(PictureKey(weapon), pictures_[static_cast<std::size_t>(weapon)]);
    ++drawn_;
    return true;
}

bool WeaponPictures::DrawAll() {
    while (!pending_.empty()) {
        if (!DrawOne(pending_.front())) return false;
        pending_.pop_front();
    }
    return true;
}

void WeaponPictures::Update() {
    if (!firstFrameSeen_) {
        firstFrameSeen_ = true;  // the scene's first frame is not held up by pictures
        return;
    }
    if (pending_.empty() || noGpuLogged_) return;
    // One picture a frame, a second only when the budget still has room for one more as
    // costly as the last.
    const auto start = std::chrono::steady_clock::now();
    double spent = 0.0, last = 0.0;
    while (!pending_.empty() && spent + last < kBudgetMs) {
        const bool drawn = DrawOne(pending_.front());
        pending_.pop_front();  // a picture that cannot be drawn is not tried every frame
        if (!drawn) return;
        const double now =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        last = now - spent;
        spent = now;
    }
}

}  // namespace content
