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
    screens.OnlyKeys({"safeMargin", "earningsSeconds", "barFillSeconds"});
    const eng::DataNode margin = screens["safeMargin"];
    margin.OnlyKeys({"top", "bottom"});
    s.safeTop = margin["top"].Float(0.0f, 400.0f);
    s.safeBottom = margin["bottom"].Float(0.0f, 400.0f);
    s.earningsSeconds = screens["earningsSeconds"].Float(0.05f, 10.0f);
    s.barFillSeconds = screens["barFillSeconds"].Float(0.05f, 30.0f);
    return s;
}

}  // namespace content
