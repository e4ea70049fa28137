#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Ref.hpp"

namespace eng {

struct AdCreative;
class Canvas;
class Image;
class Sprite;
class Text;
class SceneObject;

// What the simulated network puts on screen in a window: a full-screen advert over the game
// (countdown, progress, close button, the app's picture and an install button) and a banner
// strip at the bottom. It is built from interface objects in the current scene on the topmost
// canvases, rebuilt after a scene load, and catches every tap that lands on it.
class AdOverlay {
public:
    struct Actions {
        std::function<void()> close;
        std::function<void()> clickAdvert;
        std::function<void()> clickBanner;
    };
    struct State {
        const AdCreative* advert = nullptr;  // none: no full-screen advert
        bool rewarded = false;
        float remaining = 0.0f;  // seconds
        float length = 0.0f;
        bool closeAvailable = false;
        bool consent = false;
        const AdCreative* banner = nullptr;  // none: no banner
    };

    static constexpr int kBannerSortingOrder = 30000;
    static constexpr int kAdvertSortingOrder = 31000;
    static constexpr float kBannerHeight = 150.0f;  // canvas units of the 2160 reference

    explicit AdOverlay(Actions actions);
    ~AdOverlay();

    void Present(const State& state);
    void OnSceneUnload();

    Ref<SceneObject> advertRoot() const;
    Ref<SceneObject> bannerRoot() const;

private:
    struct Advert;
    struct BannerView;
    void BuildAdvert(const State& state);
    void UpdateAdvert(const State& state);
    void BuildBanner(const AdCreative& creative);

    Actions actions_;
    std::unique_ptr<Advert> advert_;
    std::unique_ptr<BannerView> banner_;
    std::shared_ptr<Sprite> rounded_;
    std::shared_ptr<Sprite> circle_;
    std::shared_ptr<Sprite> cross_;
    std::shared_ptr<Sprite> star_;
};

}  // namespace eng
