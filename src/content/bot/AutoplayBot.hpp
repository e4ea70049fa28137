#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "content/bot/AutoplayStats.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Button.hpp"

namespace content {

struct AutoplayOptions {
    int maxSwipes = -1;         // stop after this many strokes; negative: no limit
    int heldFrames = 3;         // frames the finger is held between press and release
    float swipePixels = 90.0f;  // stroke length before the game lengthens it
    float pause = 0.2f;         // real seconds between a settled throw and the next stroke
    std::uint64_t seed = 1;
    bool quitWhenDone = false;  // ask the application to quit once won, lost or out of swipes
    bool passive = false;       // keeps the score only: no taps, no swipes (a replay, a player)
    float screenWait = 0.5f;    // real seconds a button shows before the bot taps it
    bool watchRevives = true;   // a loss may be answered with the revive advert (seeded)
};

// Plays the game like a player: answers the screens by tapping their buttons (privacy notice,
// rate-us, start, shop, continue, the new-weapon offer, revive or retry), picks the living enemy
// the aim follows (else the nearest one in front of the camera), projects its neck, torso or a
// limb to the screen and swipes across it, or across a barrel with enemies around it, then
// waits for the throw to settle. Input goes through BotInput only, so the same bot drives a
// window or a headless host.
class AutoplayBot : public eng::Component {
public:
    enum class Parca { Kafa, Govde, Uzuv };

    AutoplayOptions options;

    void Start() override;
    void Update() override;

    AutoplayStats Stats() const;
    bool finished() const { return bitti_; }
    int swipes() const { return swipes_; }

    // The stroke the bot would draw now across `parca` of `dusman` (screen pixels); false when
    // the part is missing or off screen.
    bool Cizgi(eng::SceneObject& dusman, Parca parca, eng::Vec2& a, eng::Vec2& b);
    // A torso stroke across the living enemy nearest the camera, once the katana would take it
    // (for a page's test to draw).
    bool OnerilenCizgi(eng::Vec2& a, eng::Vec2& b);
    // The enemy the next stroke goes for: alive and in front of the camera, the aim's own
    // target first; none when there is no such enemy.
    eng::Ref<eng::SceneObject> Hedef() const;
    // A barrel worth cutting now: unexploded, not struck at yet, in front of the camera, with
    // living enemies in its blast; none otherwise.
    eng::Ref<eng::SceneObject> Varil() const;
    // The living enemies in front of the camera, nearest first: the one at `sira` (wrapping).
    eng::Ref<eng::SceneObject> Siradaki(int sira) const;

private:
    void OlumleriSay();
    bool AtisBitti() const;
    // The katana would take a stroke now (the camera has arrived, no throw in flight).
    bool KapiAcik() const;
    // The part of `dusman` a stroke should go for now.
    Parca Parcasi(eng::SceneObject& dusman) const;
    // The living enemies in front of the camera, nearest first: the current gang's, or every
    // enemy when no gang is fought.
    std::vector<eng::Ref<eng::SceneObject>> Adaylar() const;
    eng::Ref<eng::SceneObject> EnYakinDusman() const;
    void Kaydir(eng::Vec2 a, eng::Vec2 b);
    // The screens: true while they own the frame (a screen or window is up), after queuing at
    // most one tap on one of their buttons.
    bool EkranlariOyna();
    bool MagazayiGez();
    // The interim level flow without screens: a tap anywhere starts, continues or retries.
    bool AraAkis(const AutoplayStats& s);
    bool Bekledi(const eng::Ref<eng::Button>& buton);
    enum class Dokunus { Yok, Bekliyor, Dokundu };  // not tappable, settling, tapped
    Dokunus Dokun(const eng::Ref<eng::Button>& buton);
    // The level scene has its screens (not the interim tap flow).
    bool EkranVar() const;
    bool VarilCizgisi(eng::SceneObject& varil, eng::Vec2& a, eng::Vec2& b);

    std::vector<eng::Ref<eng::SceneObject>> gorulen_;  // enemies seen alive
    std::vector<bool> sayildi_;
    int olen_ = 0;
    int swipes_ = 0;
    int kesimBaslangic_ = 0;
    std::int64_t ilkKare_ = 0;
    float oyunBaslangic_ = 0.0f;
    float bekle_ = 0.0f;  // real seconds left before the next stroke
    bool bitti_ = false;
    eng::Ref<eng::Button> bekleyenButon_;  // the button waited on, and for how long
    float butonSuresi_ = 0.0f;
    bool magazaGezildi_ = false;  // the shop is visited once a level, before start
    int magazaAdimi_ = 0;
    int magazaDokunus_ = 0;
    int secilenYildiz_ = 0;
    std::vector<eng::Ref<eng::SceneObject>> denenenVariller_;  // barrels already struck at
    int sonKesim_ = 0;      // cuts counted when the last stroke went out
    int bosAtis_ = 0;       // strokes since a stroke last cut something
    int kayipKarari_ = -1;  // -1 undecided, 0 retry, 1 watch the revive advert
    std::chrono::steady_clock::time_point duvarBaslangic_;
    eng::Random random_;
};

}  // namespace content
