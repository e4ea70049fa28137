#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
class Graphic;
class Sprite;
}  // namespace eng

namespace game {

// A label that picks a random text (and face and sword pictures) and then breathes between
// white and a random colour once a second.
class RenkiYaziResim : public eng::Component {
public:
    std::vector<std::string> yazilar;
    std::vector<std::shared_ptr<eng::Sprite>> yuzler;
    std::vector<std::shared_ptr<eng::Sprite>> kiliclar;
    eng::Ref<eng::Transform> yuz;
    eng::Ref<eng::Transform> kilic;
    eng::Color renk1{1.0f};
    eng::Color renk2{0.0f, 0.0f, 0.0f, 1.0f};
    int i = 0;

    // The second colour for a drawn number 0..4.
    static eng::Color IkinciRenk(int no);
    // The colour at a game-clock time.
    static eng::Color Renk(eng::Color a, eng::Color b, float zaman);

    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::Graphic> grafik_;
};

}  // namespace game
