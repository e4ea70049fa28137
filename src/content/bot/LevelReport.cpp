/*
 * Samples the game once per frame, turns the samples into one record per level and decides when
 * the run has ended or stalled. Draw opens a record if none is open and refreshes it from the
 * bot's statistics, the interface and the game's static state. OnSceneUnload and Finish close it,
 * which stores and prints it. The win and loss counts read the stored records plus the open one,
 * so a result counts as soon as Draw has seen it. Summary reads stored records only, so Finish has
 * to come first if the last level is to be included.
 */
#include "content/bot/LevelReport.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "camera/CamJumpKontrol.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "core/Anahtarlar.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/app/Application.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

// Makes a JSON string: quotes and backslashes get a backslash, control characters below 0x20 are
// dropped. The unsigned cast keeps UTF-8 bytes, which would compare as negative where char is
// signed.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

int Coins() {
    return eng::StoredSettings::Instance().GetInt(game::Anahtarlar::Para);
}

// Reads a missing advert system as zero adverts, so the report also works in runs without one.
int AdvertsShown() {
    eng::AdSdk* sdk = eng::Engine::Current().FindSystem<eng::AdSdk>();
    return sdk ? sdk->shownCount() : 0;
}

bool Shown(const eng::Ref<eng::SceneObject>& o) {
    const eng::SceneObject* s = o.get();
    return s && s->activeInHierarchy();
}

// The screens that are up, by name: what a stuck run was waiting on.
std::string Screens() {
    const game::UIKontrol* ui = game::UIKontrol::ui.get();
    if (!ui) return "no screen controller";
    std::string up;
    const std::pair<const char*, const eng::Ref<eng::SceneObject>*> screens[] = {
        {"start", &ui->baslaButon},        {"win", &ui->gamewinBanner},
        {"continue", &ui->devamButon},     {"lose", &ui->gameoverBanner},
        {"revive", &ui->loseContinueObje}, {"retry", &ui->retryButon},
        {"privacy", &ui->gdprEkran},       {"rate-us", &ui->rateUsObje},
        {"shop", &ui->marketObje},
    };
    for (const auto& [name, obje] : screens) {
        if (Shown(*obje)) up += std::string(up.empty() ? "" : ", ") + name;
    }
    return up.empty() ? "none" : up;
}

}  // namespace

std::string LevelLine::ToJson() const {
    std::ostringstream j;
    j.precision(3);
    j << std::fixed << "{\"level\":" << level << ",\"name\":" << Quoted(name)
      << ",\"result\":" << Quoted(result) << ",\"enemies\":" << enemies << ",\"kills\":" << kills
      << ",\"cuts\":" << cuts << ",\"coins\":" << coins << ",\"time\":" << time
      << ",\"revives\":" << revives << ",\"adverts\":" << adverts << "}";
    return j.str();
}

void LevelReport::Draw() {
    const auto now = std::chrono::steady_clock::now();
    // The first sample has no earlier frame to measure from. Later gaps are measured across scene
    // loads too, so a slow load between two draws can become the worst frame.
    if (lastFrame_ != std::chrono::steady_clock::time_point{}) {
        worstFrameMs_ = std::max(
            worstFrameMs_, std::chrono::duration<double, std::milli>(now - lastFrame_).count());
    }
    lastFrame_ = now;
    const AutoplayStats s = CurrentAutoplayStats();
    // Baselines are taken on the first frame drawn after the previous record closed. Coins, time
    // and adverts are running totals, and the record holds their difference from these values.
    if (!open_) {
        open_ = true;
        current_ = LevelLine{};
        coinsAtStart_ = Coins();
        startTime_ = eng::Time::time();
        advertsAtStart_ = AdvertsShown();
        cutsAtStart_ = s.cuts;
        started_ = false;
        unchangedSince_ = startTime_;
    }
    // The level as played: a win moves the counter on before the next level loads.
    if (s.state == "playing") {
        const game::LevelGosterge* lg = game::LevelGosterge::lg.get();
        current_.level = lg ? lg->mevcutLevel : s.level;
    }
    current_.name = game::BolumUretim::bolumIsim;
    current_.enemies = game::BolumUretim::dusmanAdet;
    current_.kills = s.enemies_killed;
    current_.cuts = s.cuts;
    // A balance of 120 at the start and 150 now gives 30; a balance that has dropped gives a
    // negative number.
    current_.coins = Coins() - coinsAtStart_;
    current_.time = eng::Time::time() - startTime_;
    if (const game::UIKontrol* ui = game::UIKontrol::ui.get()) current_.revives = ui->yenidenDogdu;
    current_.adverts = AdvertsShown() - advertsAtStart_;
    if (s.state != "playing") current_.result = s.state;
    // Latched: once set, it stays set until the next record opens, even if basladi goes back to
    // false. OnSceneUnload relies on this to tell a played level from one that was only loaded.
    started_ = started_ || game::UIKontrol::basladi || current_.kills > 0;

    // Both quit checks come before the stall check below, so a stall found in this frame asks for
    // the quit on the next one.
    if (quitAfterLevels > 0 && Done(quitAfterLevels)) eng::Application::Quit();
    if (stuck_ && quitAfterLevels > 0) eng::Application::Quit();

    const std::string signature = Signature();
    // Any difference restarts the wait. With the last change at 100 s and stuckAfter at 60, the
    // first frame later than 160 s marks the run as stuck, and nothing clears that mark
    // afterwards.
    if (signature != signature_) {
        signature_ = signature;
        unchangedSince_ = eng::Time::time();
    } else if (eng::Time::time() - unchangedSince_ > stuckAfter) {
        stuck_ = true;
    }
}

// Closing a won record moves it from the open slot to the list, so the total stays the same across
// a scene change.
int LevelReport::levelsWon() const {
    int won = open_ && current_.result == "won" ? 1 : 0;
    for (const LevelLine& l : lines_)
        won += l.result == "won" ? 1 : 0;
    return won;
}

// Counts back from the newest record to the first that is not a loss. Stored won, lost, lost with
// a lost level open gives 3. An open win gives 0, while an open unfinished level leaves the streak
// as it was.
int LevelReport::lossesInARow() const {
    int losses = open_ && current_.result == "lost" ? 1 : 0;
    if (open_ && current_.result == "won") return 0;
    for (auto it = lines_.rbegin(); it != lines_.rend() && it->result == "lost"; ++it)
        ++losses;
    return losses;
}

void LevelReport::OnSceneUnload() {
    // A level that was never started (the shop's first-run reload) is no level played.
    if (open_ && !started_ && current_.result == "unfinished") {
        // Dropped without being stored or printed; the next Draw opens a new record with new
        // baselines.
        open_ = false;
        return;
    }
    Close();
}

void LevelReport::Finish() {
    Close();
}

void LevelReport::Close() {
    // Makes a second close harmless, such as Finish after the scene has already unloaded.
    if (!open_) return;
    open_ = false;
    lines_.push_back(current_);
    if (out) {
        std::fprintf(out, "%s\n", current_.ToJson().c_str());
        // Flushed per line, so a reader of the stream sees each level as it ends.
        std::fflush(out);
    }
}

// Everything whose change means the game is still going somewhere.
std::string LevelReport::Signature() const {
    std::ostringstream sig;
    const AutoplayStats s = CurrentAutoplayStats();
    sig << s.stop << '/' << s.enemies_killed << '/' << s.cuts << '/' << s.swipes << '/' << s.state
        << '/' << Screens() << '/' << Coins();
    if (eng::Camera* camera = eng::Camera::main().get()) {
        const eng::Vec3 p = camera->transform()->position();
        // Rounded to tenths of a unit: 1.23 and 1.24 both become 12, so tiny camera jitter does
        // not pass for progress.
        sig << '/' << std::lround(p.x * 10) << ',' << std::lround(p.y * 10) << ','
            << std::lround(p.z * 10);
    }
    return sig.str();
}

// Level, name and level time come from the last Draw sample, while the bot's statistics, screens,
// camera and enemies are read at the moment of the call.
std::string LevelReport::StateDump() const {
    std::ostringstream d;
    const AutoplayStats s = CurrentAutoplayStats();
    d << "level " << current_.level << " (" << current_.name << "), " << current_.time
      << " s of game time, nothing changed for " << eng::Time::time() - unchangedSince_ << " s\n";
    d << "  stage: stop " << s.stop << " of " << s.stops << ", state " << s.state << ", started "
      << (game::UIKontrol::basladi ? "yes" : "no") << "\n";
    d << "  screens up: " << Screens() << "\n";
    if (eng::Camera* camera = eng::Camera::main().get()) {
        const eng::Vec3 p = camera->transform()->position();
        d << "  camera at (" << p.x << ", " << p.y << ", " << p.z << ")\n";
    }
    int living = 0;
    for (const eng::Ref<game::RagdolKontrol>& rk : eng::FindObjectsOfType<game::RagdolKontrol>()) {
        if (!rk->YasiyorMu) continue;
        const eng::Vec3 p = rk->transform()->position();
        d << "  enemy '" << rk->gameObject()->name() << "' alive at (" << p.x << ", " << p.y << ", "
          << p.z << ")\n";
        ++living;
    }
    d << "  " << living << " enemies alive, " << s.enemies_killed << " killed, " << s.cuts
      << " cuts, " << s.swipes << " swipes\n";
    return d.str();
}

// Totals the closed records. Three of them over 90 wall seconds give 2 levels per minute; a wall
// time of zero gives 0 instead of a division by zero.
std::string LevelReport::Summary(double wallSeconds) const {
    int won = 0, lost = 0, coins = 0, revives = 0, adverts = 0;
    for (const LevelLine& l : lines_) {
        won += l.result == "won";
        lost += l.result == "lost";
        coins += l.coins;
        revives += l.revives;
        adverts += l.adverts;
    }
    std::ostringstream j;
    j.precision(3);
    j << std::fixed << "{\"summary\":true,\"levels\":" << lines_.size() << ",\"won\":" << won
      << ",\"lost\":" << lost << ",\"coins\":" << coins << ",\"revives\":" << revives
      << ",\"adverts\":" << adverts
      << ",\"levels_per_minute\":" << (wallSeconds > 0.0 ? 60.0 * lines_.size() / wallSeconds : 0.0)
      << ",\"worst_frame_ms\":" << worstFrameMs_ << ",\"stuck\":" << (stuck_ ? "true" : "false")
      << "}";
    return j.str();
}

}  // namespace content
