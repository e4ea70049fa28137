/*
 * Simulates load delays, failures and playback against a clock that moves only in Advance.
 * Requests store a due time in a unit or the banner, and Advance settles what has fallen due,
 * posts the outcome and ends a finished show. Show and FinishShow form a pair: the first saves the
 * time scale, stops the game and ducks the sound, the second undoes this and posts the end. After
 * state changes UpdateOverlay redraws from that state, so the overlay holds no advert logic of its
 * own. All random outcomes come from one stream, so adding or reordering draws changes the later
 * results of a seeded run.
 */
#include "platform/ads/SimulatedAdNetwork.hpp"

#include <algorithm>

#include "platform/ads/AdCreative.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/time/Time.hpp"

namespace eng {

namespace {

constexpr double kInitSeconds = 0.3;
// A load of a unit that already holds an advert answers from the cache almost at once.
constexpr double kCachedAnswer = 0.05;
constexpr float kBannerRetry = 5.0f;

// A fixed seed takes nothing from the shared stream, so setting one also shifts the values the
// game draws afterwards.
std::uint64_t SeedFor(const SimulatedAdSettings& s) {
    if (s.seed) return *s.seed;
    // One draw from the game's stream: the run stays reproducible from the game's seed.
    return static_cast<std::uint64_t>(Random::Shared().Range(0, 0x7fffffff));
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings)
    : settings_(settings), random_(SeedFor(settings)) {
    // The callbacks capture this, which holds because the network owns the overlay and is neither
    // copied nor moved.
    overlay_ = std::make_unique<AdOverlay>(AdOverlay::Actions{
        [this] { Close(); }, [this] { ClickAdvert(); }, [this] { ClickBanner(); }});
}

// Defined here, where AdOverlay is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// The engine test comes first so that the render system is not asked for when there is no engine.
bool SimulatedAdNetwork::windowed() const {
    return Engine::Exists() && RenderSystem::Current().hasGpu();
}

void SimulatedAdNetwork::Initialize(const std::string& sdkKey) {
    (void)sdkKey;  // the key was checked with the configuration; a real network would send it
    if (!initDue_)
        initDue_ = now_ + kInitSeconds;
    else if (*initDue_ <= now_)
        PostInitialized();
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) return;  // banners load when they are created and shown
    Unit& unit = units_[{format, adUnitId}];
    switch (unit.state) {
        case UnitState::Loading:
            return;  // the request in flight answers
        case UnitState::Ready:
            // The unit keeps its creative but is not ready again until the next Advance at or
            // after the due time, so a show in between is refused.
            unit.state = UnitState::Loading;
            unit.willFill = true;
            unit.due = now_ + kCachedAnswer;
            return;
        case UnitState::Idle:
            StartLoad(unit);
            return;
    }
}

// The outcome is drawn now and kept hidden until the due time. With failLoad 0.1 and fill 0.9,
// about 10% of loads end in a network error, 9% (0.9 x 0.1) in no fill and 81% in an advert. A
// network error takes one draw here after the latency, no fill two, and an advert a third for its
// creative.
void SimulatedAdNetwork::StartLoad(Unit& unit) {
    unit.state = UnitState::Loading;
    unit.due = now_ + random_.Range(settings_.latencyMin, settings_.latencyMax);
    if (random_.Value() < settings_.failLoad) {
        unit.willFill = false;
        unit.error = {AdError::kNetwork, "network error"};
    } else if (random_.Value() >= settings_.fill) {
        unit.willFill = false;
        unit.error = {AdError::kNoFill, "no fill"};
    } else {
        unit.willFill = true;
        unit.creative = random_.Range(0, static_cast<int>(AdCreative::All().size()));
    }
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& adUnitId,
                              const std::string& placement) {
    // Uses find, so showing a unit that was never loaded does not create an entry for it. When
    // another advert is on screen the refused unit stays ready.
    const auto it = units_.find({format, adUnitId});
    if (show_ || it == units_.end() || it->second.state != UnitState::Ready) {
        Post({format,
              AdEvent::DisplayFailed,
              adUnitId,
              {AdError::kNotReady, show_ ? "another advert is showing" : "no advert ready"},
              {}});
        return;
    }
    Unit& unit = it->second;
    // Cleared before the failure draw, so an advert that fails to display is used up as well and
    // needs a new load.
    unit.state = UnitState::Idle;  // an advert is shown once
    if (random_.Value() < settings_.failShow) {
        Post({format, AdEvent::DisplayFailed, adUnitId, {AdError::kDisplay, "display failed"}, {}});
        return;
    }
    show_ = Showing{format, adUnitId, placement, now_, unit.creative};
    // The advert has the screen and the speakers: the game is not heard under it.
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetDucked(true);
    // A full-screen advert sends the game to the background, as on a phone: its clock stops.
    if (Engine::Exists()) {
        // Saved before it is overwritten. If the game was already paused the saved scale is 0, and
        // it stays paused after the advert.
        pausedTimeScale_ = Time::timeScale();
        Time::SetTimeScale(0.0f);
        if (AudioSystem* audio = AudioSystem::Current()) audio->SetDucked(true);
    }
    Post({format, AdEvent::Displayed, adUnitId, {}, {}});
    UpdateOverlay();
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, Color background) {
    // Creating the same unit again keeps its load and visibility. Another unit replaces the banner
    // entirely, and it starts hidden and unloaded.
    if (banner_ && banner_->adUnitId == adUnitId) {
        banner_->background = background;
        return;
    }
    banner_ = Banner{adUnitId, background};
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    if (!banner_ || banner_->adUnitId != adUnitId) {
        Log::Warning("simulated ads: banner " + adUnitId + " shown before it was created");
        return;
    }
    if (banner_->shown) return;
    banner_->shown = true;
    // A banner that loaded before it was hidden needs no new request and reappears at the next
    // Advance. One whose last load failed asks again at once instead of waiting for its retry
    // time.
    if (!banner_->loaded && !banner_->loading) StartBannerLoad();
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    // Only visibility changes: a load in flight is kept, but Advance does not settle it until the
    // banner is shown again.
    if (banner_ && banner_->adUnitId == adUnitId) banner_->shown = false;
    UpdateOverlay();
}

void SimulatedAdNetwork::StartBannerLoad() {
    // loaded is left alone, so during a refresh the previous creative stays on screen, and it also
    // survives a refresh that fails.
    banner_->loading = true;
    banner_->due = now_ + random_.Range(settings_.latencyMin, settings_.latencyMax);
}

void SimulatedAdNetwork::Advance(double now) {
    now_ = now;
    if (initDue_ && *initDue_ <= now_) {
        PostInitialized();
        initDue_.reset();
        initialized_ = true;
    }
    for (auto& [key, unit] : units_) {
        // Units settle in map order, by format and then unit id, not in the order they were
        // requested. The state changes before the post, so a handler that asks IsReady gets the
        // matching answer.
        if (unit.state != UnitState::Loading || unit.due > now_) continue;
        if (unit.willFill) {
            unit.state = UnitState::Ready;
            Post({key.first, AdEvent::Loaded, key.second, {}, {}});
        } else {
            unit.state = UnitState::Idle;
            Post({key.first, AdEvent::LoadFailed, key.second, unit.error, {}});
        }
    }
    // The due time has two meanings: with loading set it is when the answer arrives, otherwise
    // when the next request starts. The banner thus alternates between the two branches while it
    // is shown.
    if (banner_ && banner_->shown && banner_->due <= now_) {
        if (banner_->loading) {
            banner_->loading = false;
            const bool filled =
                random_.Value() >= settings_.failLoad && random_.Value() < settings_.fill;
            if (filled) {
                banner_->loaded = true;
                banner_->creative = random_.Range(0, static_cast<int>(AdCreative::All().size()));
                Post({AdFormat::Banner, AdEvent::Loaded, banner_->adUnitId, {}, {}});
            } else {
                Post({AdFormat::Banner,
                      AdEvent::LoadFailed,
                      banner_->adUnitId,
                      {AdError::kNoFill, "no fill"},
                      {}});
            }
            // Refresh on schedule; a failed banner tries again sooner.
            banner_->due = now_ + (filled ? settings_.bannerRefresh
                                          : std::min(kBannerRetry, settings_.bannerRefresh));
        } else {
            StartBannerLoad();
        }
    }
    if (show_) {
        const double end = show_->started + settings_.length;
        // A negative autoClose waits for the player, but only in a window; headless nobody can
        // tap, so the show ends at its length. For a start at 10 and a length of 15, autoClose 0
        // closes at 25 and autoClose 2 at 27.
        const bool tapToClose = windowed() && settings_.autoClose < 0.0f;
        const double closeAt = end + (settings_.autoClose > 0.0f ? settings_.autoClose : 0.0);
        if (!tapToClose && now_ >= closeAt) FinishShow(true);
    }
    UpdateOverlay();
}

float SimulatedAdNetwork::remaining() const {
    if (!show_) return 0.0f;
    return static_cast<float>(std::max(0.0, show_->started + settings_.length - now_));
}

bool SimulatedAdNetwork::closeAvailable() const {
    if (!show_) return false;
    if (show_->format == AdFormat::Rewarded) return true;  // early close forfeits the reward
    // An interstitial opens its close button after skipAfter or at its end, whichever is sooner:
    // with a length of 15, skipAfter 5 gives 5 seconds and skipAfter 30 gives 15.
    return now_ - show_->started >= std::min(settings_.skipAfter, settings_.length);
}

// Checks availability itself, so a call that comes too early or with no advert showing does
// nothing. Only a close with no time left counts as completed, which decides the reward.
void SimulatedAdNetwork::Close() {
    if (!closeAvailable()) return;
    FinishShow(remaining() <= 0.0f);
}

// Needs a show in progress, which both callers check first. It is copied and cleared at the start,
// so the overlay update at the end removes the advert. As for the time scale, a saved 1 comes back
// if it is still 0, while a 0.5 set by the game during the advert is kept.
void SimulatedAdNetwork::FinishShow(bool completed) {
    const Showing s = *show_;
    show_.reset();
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetDucked(false);
    // The game resumes before it hears how the advert went; a scale the game set meanwhile stays.
    if (pausedTimeScale_ && Engine::Exists() && Time::timeScale() == 0.0f) {
        Time::SetTimeScale(*pausedTimeScale_);
    }
    pausedTimeScale_.reset();
    if (Engine::Exists()) {
        if (AudioSystem* audio = AudioSystem::Current()) audio->SetDucked(false);
    }
    if (s.format == AdFormat::Rewarded && completed) {
        // Posted ahead of Hidden, so a game that settles the result on Hidden already knows about
        // the reward.
        Post({s.format, AdEvent::Reward, s.adUnitId, {}, AdReward{}});
    }
    Post({s.format, AdEvent::Hidden, s.adUnitId, {}, {}});
    UpdateOverlay();
}

void SimulatedAdNetwork::ClickAdvert() {
    // A click only reports; the advert keeps playing and its timing is unchanged.
    if (show_) Post({show_->format, AdEvent::Clicked, show_->adUnitId, {}, {}});
}

void SimulatedAdNetwork::ClickBanner() {
    if (bannerVisible()) Post({AdFormat::Banner, AdEvent::Clicked, banner_->adUnitId, {}, {}});
}

void SimulatedAdNetwork::UpdateOverlay() {
    if (!windowed()) return;
    // Starts with no advert and no banner, and null pointers tell the overlay to show neither.
    // Anything not filled in below therefore disappears.
    AdOverlay::State state;
    if (show_) {
        state.advert = &AdCreative::All()[static_cast<std::size_t>(show_->creative)];
        state.rewarded = show_->format == AdFormat::Rewarded;
        state.remaining = remaining();
        state.length = settings_.length;
        state.closeAvailable = closeAvailable();
        state.consent = consent();
    }
    if (bannerVisible()) {
        state.banner = &AdCreative::All()[static_cast<std::size_t>(banner_->creative)];
    }
    overlay_->Present(state);
}

void SimulatedAdNetwork::OnSceneUnload() {
    // Only the view is told of the unload. The running show, the banner and the loaded units stay,
    // and the next Advance presents them again in the new scene.
    overlay_->OnSceneUnload();
}

}  // namespace eng
