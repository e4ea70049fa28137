/*
 * Late in each frame, writes the left label's number plus one, so it follows changes made during
 * Update.
 */
#include "content/screens/NextLevelLabel.hpp"

#include <charconv>
#include <string>

#include "platform/ui/Text.hpp"

namespace content {

void NextLevelLabel::LateUpdate() {
    eng::Text* left = current.get();
    eng::Ref<eng::Text> own = GetComponent<eng::Text>();
    if (!left || !own) return;
    int level = 0;
    const std::string& s = left->text;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), level);
    // "12" gives "13"; an empty text or "12a" leaves the label as it was.
    if (error != std::errc() || end != s.data() + s.size()) return;
    const std::string next = std::to_string(static_cast<long long>(level) + 1);
    if (own->text != next) own->text = next;
}

}  // namespace content
