/*
 * Start makes the random choices once: the text, the two pictures and the second colour. Update
 * then only blends the two colours by the game clock. The coloured graphic is the object's text if
 * it has one, otherwise its image, so one path serves both.
 */
#include "effects/RenkiYaziResim.hpp"

#include "core/UzantiMetotlar.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

void ResimGoster(eng::Ref<eng::Transform> hedef,
                 const std::vector<std::shared_ptr<eng::Sprite>>& resimler) {
    // An empty list leaves the picture as it is, and nothing is drawn from it.
    if (!hedef || resimler.empty()) return;
    if (eng::Ref<eng::Image> resim = hedef->gameObject()->GetComponent<eng::Image>()) {
        resim->sprite = UzantiMetotlar::RastgeleElemanSec(resimler);
    }
}

}  // namespace

// Zero has no case of its own and gets black from the default, as does a number outside 1 to 4.
eng::Color RenkiYaziResim::IkinciRenk(int no) {
    switch (no) {
        case 1:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case 2:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case 3:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case 4:
            return {1.0f, 0.92f, 0.016f, 1.0f};
        default:
            return {0.0f, 0.0f, 0.0f, 1.0f};
    }
}

eng::Color RenkiYaziResim::Renk(eng::Color a, eng::Color b, float zaman) {
    // Ping-pong over [0, 0.5]: half-way to the second colour and back, once a second.
    const float t = eng::math::Repeat(zaman, 1.0f);
    // At 2.25 s and at 2.75 s the share is 0.25; it peaks at 0.5 at 2.5 s, where white and red
    // give (1, 0.5, 0.5).
    const float gidis = t < 0.5f ? t : 1.0f - t;
    return eng::math::Lerp(a, b, gidis);
}

void RenkiYaziResim::Start() {
    eng::Ref<eng::Text> yazi = GetComponent<eng::Text>();
    if (yazi) {
        grafik_ = yazi;
    } else {
        grafik_ = GetComponent<eng::Image>();
    }
    i = eng::Random::Shared().Range(0, 5);
    renk1 = eng::Color(1.0f);
    renk2 = IkinciRenk(i);
    if (yazi && !yazilar.empty()) yazi->text = UzantiMetotlar::RastgeleElemanSec(yazilar);
    ResimGoster(yuz, yuzler);
    ResimGoster(kilic, kiliclar);
}

void RenkiYaziResim::Update() {
    if (eng::Graphic* g = grafik_.get()) g->color = Renk(renk1, renk2, eng::Time::time());
}

}  // namespace game
