#pragma once

#include <string>

namespace eng {

// What the page can read of the game: a JSON status (frames, level, cuts, ...) that the page's
// own scripts and the browser test read as Module.gameStatus.
class PageBridge {
public:
    static void Publish(const std::string& json);
    // Tells the page the first frame is on screen (hides the loading message).
    static void FirstFrameShown();
    // A whole-number parameter of the page's address (?level=3), or `fallback`.
    static int QueryInt(const char* name, int fallback);
};

}  // namespace eng
