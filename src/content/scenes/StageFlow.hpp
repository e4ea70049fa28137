#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Text;
}

namespace game {
class CamJumpKontrol;
class CamOlumTrig;
class GameControl;
}  // namespace game

namespace content {

// The stage test scene's own screens, until the level flow exists: a tap starts the run
// (power-ups may be taken first), a loss offers one continue or "no thanks" (then the camera
// falls and a tap retries), and arriving at the last stop ends the level. The autoplay bot's
// runs start by themselves and take the continue once.
class StageFlow : public eng::Component {
public:
    eng::Ref<game::CamJumpKontrol> kontrol;
    eng::Ref<game::GameControl> gc;
    std::vector<int> gangStops;  // stop indices that carry a gang, in travel order
    bool waitForTap = true;
    bool autoContinue = false;
    float autoStartAfter = 0.8f;  // seconds, when not waiting for a tap

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> hint;
    eng::Ref<eng::Text> stage;
    eng::Ref<eng::SceneObject> startPanel;
    eng::Ref<eng::SceneObject> losePanel;
    eng::Ref<eng::SceneObject> continueButton;

    enum class Phase { Ready, Playing, Lost, Falling, Won };
    Phase phase() const { return phase_; }

    void Start() override;
    void Update() override;

    void Begin();
    void Continue();
    void Decline();

    // Builds the screens and the flow into the scene being built.
    static eng::Ref<StageFlow> Add(eng::Ref<game::CamJumpKontrol> kontrol,
                                   eng::Ref<game::GameControl> gc, std::vector<int> gangStops);

private:
    void ShowStage();
    void Celebrate();
    game::CamOlumTrig* Trigger() const;

    Phase phase_ = Phase::Ready;
    bool continued_ = false;
    float phaseFor_ = 0.0f;
};

}  // namespace content
