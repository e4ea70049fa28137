/*
 * Reads the two data files into a ScreenSettings and checks each value as it is taken. Load goes
 * through links.json first and screens.json second, and bad input is reported on the node it came
 * from, so the error can name the field. The numeric limits are passed along with each read.
 */
#include "content/screens/ScreenSettings.hpp"

#include "platform/app/UrlOpener.hpp"
#include "platform/data/DataFiles.hpp"

namespace content {
namespace {

std::string Address(const eng::DataNode& node) {
    std::string url = node.String();
    if (!eng::UrlOpener::IsOpenable(url)) {
        node.Fail("expected an http or https address without spaces");
    }
    return url;
}

}  // namespace

ScreenSettings ScreenSettings::Load() {
    ScreenSettings s;
    const eng::DataNode links = eng::DataFiles::Load("links.json");
    links.OnlyKeys({"storePage", "privacyPolicy"});
    s.storePage = Address(links["storePage"]);
    s.privacyPolicy = Address(links["privacyPolicy"]);

    const eng::DataNode screens = eng::DataFiles::Load("screens.json");
    screens.OnlyKeys({"safeMargin", "earningsSeconds", "barFillSeconds", "rewardBarLevels"});
    const eng::DataNode margin = screens["safeMargin"];
    margin.OnlyKeys({"top", "bottom"});
    s.safeTop = margin["top"].Float(0.0f, 400.0f);
    s.safeBottom = margin["bottom"].Float(0.0f, 400.0f);
    s.earningsSeconds = screens["earningsSeconds"].Float(0.05f, 10.0f);
    s.barFillSeconds = screens["barFillSeconds"].Float(0.05f, 30.0f);
    const eng::DataNode levels = screens["rewardBarLevels"];
    if (!levels.IsArray() || levels.size() != 6) levels.Fail("expected six levels");
    // The struct starts out with six default levels. Without this, the first value read would be
    // compared with 40 and the list would grow past six.
    s.rewardBarLevels.clear();
    for (const eng::DataNode& level : levels.Items()) {
        const int value = level.Int(1, 100000);
        // Levels must rise strictly: after 10, another 10 is refused and 11 is accepted. The first
        // entry has no predecessor to compare with.
        if (!s.rewardBarLevels.empty() && value <= s.rewardBarLevels.back()) {
            level.Fail("expected a level above the one before it");
        }
        s.rewardBarLevels.push_back(value);
    }
    return s;
}

}  // namespace content
