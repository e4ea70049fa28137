/*
 * Gives a rewarded-advert button its normal and greyed pictures. AddRewardedIndicator finds the
 * button's image and hands both sprites to InternetKontrol, with the grey one made by GreyedCopy
 * and reused through the sprite cache where possible.
 */
#include "content/services/RewardedIndicator.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpriteCache.hpp"
#include "services/InternetKontrol.hpp"

namespace content {

std::shared_ptr<eng::Sprite> GreyedCopy(const eng::Sprite& sprite) {
    auto grey = eng::Sprite::Create(sprite.name() + " off", sprite.width(), sprite.height());
    // Border and distance-field settings are carried over so that the copy is drawn in the same
    // way as the original.
    grey->border = sprite.border;
    grey->distanceField = sprite.distanceField;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const eng::Color c = sprite.GetPixel(x, y);
            // Weighted brightness squeezed into 0.1 to 0.9: black gives 0.1, white 0.9 and pure
            // red 0.3 * 0.8 + 0.1 = 0.34.
            const float l = (0.3f * c.x + 0.59f * c.y + 0.11f * c.z) * 0.8f + 0.1f;
            grey->SetPixel(x, y, eng::Color(l, l, l, c.w));
        }
    }
    return grey;
}

namespace {

// A kept picture's grey copy is kept with it, so a level load does not grey it again.
std::shared_ptr<eng::Sprite> Greyed(const eng::Sprite& sprite) {
    eng::SpriteCache& cache = eng::SpriteCache::Get();
    const std::string key = cache.KeyOf(sprite);
    // A sprite without a cache key gets a fresh copy on each call.
    if (key.empty()) return GreyedCopy(sprite);
    return cache.Find(key + "/grey", [&] { return GreyedCopy(sprite); });
}

}  // namespace

eng::Ref<game::InternetKontrol> AddRewardedIndicator(eng::Ref<eng::SceneObject> button) {
    eng::Ref<eng::Button> tus = button->GetComponent<eng::Button>();
    eng::Ref<eng::Image> resim = button->GetComponent<eng::Image>();
    // The button's own image wins; the target graphic is tried only without one, and may not be an
    // image at all.
    if (!resim && tus) resim = tus->targetGraphic.As<eng::Image>();
    eng::Ref<game::InternetKontrol> kontrol = button->AddComponent<game::InternetKontrol>();
    if (eng::Image* r = resim.get(); r && r->sprite) {
        kontrol->acikResim = r->sprite;
        kontrol->kapaliResim = Greyed(*r->sprite);
    } else {
        eng::Log::Warning("rewarded indicator on " + button->name() +
                          ": no picture to grey, only the tap is switched off");
    }
    return kontrol;
}

}  // namespace content
