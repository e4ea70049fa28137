/*
 * Turns game moments into named analytics events. The public reporting methods fill an
 * AnalyticsParameters chain and move it into Gonder, which reports and then flushes. The advert
 * events also carry the connection state from Baglanti, read while the event is being built. No
 * state is kept here between calls.
 */
#include "services/AnalitikScript.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/device/Reachability.hpp"

namespace game {

namespace {

// Flush has to come after ReportEvent, or this event would wait in the buffer until a later one is
// sent.
void Gonder(const std::string& ad, eng::AnalyticsParameters parametreler) {
    eng::Analytics& analitik = eng::Analytics::Instance();
    analitik.ReportEvent(ad, std::move(parametreler));
    analitik.Flush();
}

}  // namespace

std::string AnalitikScript::Baglanti() {
    return eng::Reachability::Reachable() ? "on" : "off";
}

void AnalitikScript::LevelStarted(int level_number, const std::string& level_name, int level_count,
                                  int level_diff) {
    eng::AnalyticsParameters p;
    p.Add("level_number", level_number)
        .Add("level_name", level_name)
        .Add("level_count", level_count)
        .Add("level_diff", level_diff);
    Gonder("level_start", std::move(p));
}

// Repeats the four level_start parameters in the same order, then adds how the level ended.
void AnalitikScript::LevelFinished(int level_number, const std::string& level_name, int level_count,
                                   int level_diff, int _continue, const std::string& result,
                                   int time, int progress) {
    eng::AnalyticsParameters p;
    p.Add("level_number", level_number)
        .Add("level_name", level_name)
        .Add("level_count", level_count)
        .Add("level_diff", level_diff)
        .Add("continue", _continue)
        .Add("result", result)
        .Add("time", time)
        .Add("progress", progress);
    Gonder("level_finish", std::move(p));
}

// `tur` becomes the event's name and is not sent as a parameter, so one method serves the
// available, started and watch steps.
void AnalitikScript::ReklamVeri(const std::string& tur, const std::string& ad_type,
                                const std::string& placement, const std::string& result) {
    const std::string baglanti = Baglanti();
    eng::AnalyticsParameters p;
    p.Add("ad_type", ad_type)
        .Add("placement", placement)
        .Add("result", result)
        .Add("connection", baglanti);
    Gonder(tur, std::move(p));
}

// Has the shape of ReklamVeri's events with level_number added at the end; the ad type and event
// name are fixed because this reports only the outcome of a rewarded advert.
void AnalitikScript::OdulluIzledi(const std::string& placement, const std::string& result,
                                  int level_number) {
    const std::string baglanti = Baglanti();
    eng::AnalyticsParameters p;
    p.Add("ad_type", "rewarded")
        .Add("placement", placement)
        .Add("result", result)
        .Add("connection", baglanti)
        .Add("level_number", level_number);
    Gonder("video_ads_watch", std::move(p));
}

void AnalitikScript::SkinAcildi(int level, const std::string& skin_name,
                                const std::string& skin_rarity) {
    eng::AnalyticsParameters p;
    p.Add("level", level).Add("name", skin_name).Add("rarity", skin_rarity);
    Gonder("skin_unlock", std::move(p));
}

void AnalitikScript::RateUs(int rate) {
    eng::AnalyticsParameters p;
    p.Add("rate_result", rate);
    Gonder("rate_us", std::move(p));
}

}  // namespace game
