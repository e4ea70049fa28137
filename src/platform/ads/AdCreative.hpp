#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

class Sprite;

// One made-up advert of the simulated network: an app with its name, pitch, colours and a
// picture drawn by code.
struct AdCreative {
    enum class Art { Bubbles, Farm, Space, Tower, Garden };

    std::string appName;
    std::string pitch;     // one line under the name
    std::string headline;  // the big line over the picture
    std::string action;    // the call-to-action button
    float rating = 4.5f;
    Color top;  // background gradient
    Color bottom;
    Color accent;  // icon and button
    Art art = Art::Bubbles;

    static const std::vector<AdCreative>& All();

    // The advert's picture (a game screenshot, as such adverts show) and its app icon.
    std::shared_ptr<Sprite> PaintPicture(int width, int height) const;
    std::shared_ptr<Sprite> PaintIcon(int size) const;
};

}  // namespace eng
