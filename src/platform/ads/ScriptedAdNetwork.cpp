/*
 * Plays back advert behaviour chosen in advance and logs the calls it receives. Load queues an
 * answer that Advance later turns into readiness and a notification, whereas Show checks
 * readiness, uses it up and posts its events immediately according to the next script. A held show
 * stays open until Finish, which shares PostEnd with the shows that end at once.
 */
#include "platform/ads/ScriptedAdNetwork.hpp"

namespace eng {

// The time stamp is now_, which moves only in Advance, so calls made between two deliveries carry
// the same time.
void ScriptedAdNetwork::Record(const std::string& what, AdFormat format, const std::string& unit,
                               const std::string& detail) {
    calls_.push_back({what, format, unit, detail, now_});
}

std::vector<ScriptedAdNetwork::Call> ScriptedAdNetwork::CallsOf(const std::string& what,
                                                                AdFormat format) const {
    std::vector<Call> out;
    for (const Call& c : calls_) {
        if (c.what == what && c.format == format) out.push_back(c);
    }
    return out;
}

// Units with an entry of their own ignore the default in IsReady, so both have to change: the loop
// covers units already seen, the default those not yet seen.
void ScriptedAdNetwork::SetReady(AdFormat format, bool ready) {
    for (auto& [key, value] : ready_) {
        if (key.first == format) value = ready;
    }
    readyByDefault_[format] = ready;
}

void ScriptedAdNetwork::Initialize(const std::string& sdkKey) {
    Record("initialize", AdFormat::Interstitial, {}, sdkKey);
    PostInitialized();
}

void ScriptedAdNetwork::SetConsent(bool granted) {
    AdNetwork::SetConsent(granted);
    Record(granted ? "consent granted" : "consent refused", AdFormat::Interstitial, {});
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    Record("load", format, adUnitId);
    int& fails = failLoads_[format];
    // Scripted failures come before the fill setting. After FailNextLoads(format, 2), two loads
    // fail even with fill set to false, and the third follows the fill setting again.
    if (fails > 0) {
        --fails;
        answers_.push_back({format, adUnitId, false});
        return;
    }
    const auto f = fill_.find(format);
    if (f != fill_.end() && !f->second) return;  // stays unanswered
    answers_.push_back({format, adUnitId, true});
}

void ScriptedAdNetwork::Advance(double now) {
    now_ = now;
    // Answers become true at the delivery that carries them, as a network's would.
    for (const Answer& a : answers_) {
        // Written before the notification is posted, so a Loaded handler finds the unit ready. A
        // failed load also clears readiness the unit had before.
        ready_[{a.format, a.adUnitId}] = a.filled;
        if (a.filled) {
            Post({a.format, AdEvent::Loaded, a.adUnitId, {}, {}});
        } else {
            Post({a.format,
                  AdEvent::LoadFailed,
                  a.adUnitId,
                  {AdError::kNoFill, "scripted failure"},
                  {}});
        }
    }
    answers_.clear();
}

bool ScriptedAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto it = ready_.find({format, adUnitId});
    if (it != ready_.end()) return it->second;
    const auto d = readyByDefault_.find(format);
    return d != readyByDefault_.end() && d->second;
}

void ScriptedAdNetwork::Show(AdFormat format, const std::string& adUnitId,
                             const std::string& placement) {
    Record("show", format, adUnitId, placement);
    // A refusal here returns before the script is looked up, so a script set with ScriptNextShow
    // waits for the next show that is accepted. A show refused because another is held keeps its
    // unit ready.
    if (!IsReady(format, adUnitId) || held_) {
        Post({format, AdEvent::DisplayFailed, adUnitId, {AdError::kNotReady, "not ready"}, {}});
        return;
    }
    // Leaves an explicit false that outranks the format's default, so the unit needs another load
    // or SetReady before it can show again. A scripted display failure uses up the advert too.
    ready_[{format, adUnitId}] = false;
    ShowScript script = ShowScript::Complete;
    if (const auto it = nextShow_.find(format); it != nextShow_.end()) {
        script = it->second;
        // A script serves one show; later ones go back to Complete.
        nextShow_.erase(it);
    }
    if (script == ShowScript::FailDisplay) {
        Post({format, AdEvent::DisplayFailed, adUnitId, {AdError::kDisplay, "scripted"}, {}});
        return;
    }
    Post({format, AdEvent::Displayed, adUnitId, {}, {}});
    if (script == ShowScript::Hold) {
        held_ = Held{format, adUnitId};
        return;
    }
    PostEnd(format, adUnitId, script);
}

// Does nothing when no show is held. The held show is copied and cleared before its end is posted,
// so showing() is already false when the notifications go out.
void ScriptedAdNetwork::Finish(ShowScript how) {
    if (!held_) return;
    const Held h = *held_;
    held_.reset();
    PostEnd(h.format, h.adUnitId, how);
}

// Complete posts Reward then Hidden for a rewarded advert, HiddenThenReward swaps the two, and
// DismissEarly posts Hidden alone. Other formats get just Hidden, whichever script is used.
void ScriptedAdNetwork::PostEnd(AdFormat format, const std::string& unit, ShowScript how) {
    const bool rewarded = format == AdFormat::Rewarded;
    if (how == ShowScript::Complete && rewarded) {
        Post({format, AdEvent::Reward, unit, {}, AdReward{}});
    }
    Post({format, AdEvent::Hidden, unit, {}, {}});
    if (how == ShowScript::HiddenThenReward && rewarded) {
        Post({format, AdEvent::Reward, unit, {}, AdReward{}});
    }
}

void ScriptedAdNetwork::CreateBanner(const std::string& adUnitId, Color background) {
    (void)background;
    Record("banner create", AdFormat::Banner, adUnitId);
}

void ScriptedAdNetwork::ShowBanner(const std::string& adUnitId) {
    Record("banner show", AdFormat::Banner, adUnitId);
    const auto f = fill_.find(AdFormat::Banner);
    // Without fill the banner stays silent, as an unanswered load does. With it, each call posts
    // Loaded again, and failures set by FailNextLoads are not consulted.
    if (f != fill_.end() && !f->second) return;
    Post({AdFormat::Banner, AdEvent::Loaded, adUnitId, {}, {}});
}

void ScriptedAdNetwork::HideBanner(const std::string& adUnitId) {
    Record("banner hide", AdFormat::Banner, adUnitId);
}

}  // namespace eng
