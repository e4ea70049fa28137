#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Text;
}

namespace game {

// The level progress bar: level number, enemies down, and the first read of the stored level.
class LevelGosterge : public eng::Component {
public:
    static eng::Ref<LevelGosterge> lg;

    int mevcutLevel = 1;
    int mevcutDusmanAdet = 0;
    int gecilmisAsamaAdet = 0;
    eng::Ref<eng::Text> mevcutLevelText;
    eng::Ref<eng::SceneObject> asamaBar;        // its image's fill shows the progress
    eng::Prefab asamaOrnek;                     // one bar segment: an image
    eng::Ref<eng::SceneObject> asamaKonteyner;  // a rectangle with a grid layout
    eng::Color varsayilanRenk{1.0f};
    float gostergeGenislik = 0.0f;
    float gostergeIslenmisGenislik = 0.0f;
    float asamaGenislik = 0.0f;

    void Awake() override;
    void Start() override;

    // One more enemy down.
    void AsamaYenile();
    // Next level number; stored only when the scene reloads.
    void LevelAtla();
    // The last stop is passed: the bar is full and the win screen opens.
    void SonPosaGecildiTetikleme();
    // Fills the container with `asamaAdet` equal segments across its width.
    void AsamaUret(int asamaAdet);

private:
    void BarDoldur(float miktar);
    void LevelYaz();
};

}  // namespace game
