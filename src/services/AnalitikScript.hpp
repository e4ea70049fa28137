#pragma once

#include <string>

namespace game {

// One operation per analytics event. Each builds the event's parameters in their fixed order,
// reports it and asks the SDK to send its buffer at once: every event leaves as it happens.
class AnalitikScript {
public:
    static void LevelStarted(int level_number, const std::string& level_name, int level_count,
                             int level_diff);
    static void LevelFinished(int level_number, const std::string& level_name, int level_count,
                              int level_diff, int _continue, const std::string& result, int time,
                              int progress);
    // tur: "video_ads_available", "video_ads_started" or "video_ads_watch".
    static void ReklamVeri(const std::string& tur, const std::string& ad_type,
                           const std::string& placement, const std::string& result);
    static void OdulluIzledi(const std::string& placement, const std::string& result,
                             int level_number);
    static void SkinAcildi(int level, const std::string& skin_name, const std::string& skin_rarity);
    static void RateUs(int rate);

    // "on" while the device reports any internet reachability, else "off".
    static std::string Baglanti();
};

}  // namespace game
