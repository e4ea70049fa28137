#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"

namespace content {

// Puts the screens into one named state for review (--screen): start, win, lose, shop, rateus
// or privacy. It drives the screen controller through its own operations, runs the clock fast
// until the screen has settled, and writes nothing to the stored settings.
class ScreenPreview : public eng::Component {
public:
    static const std::vector<std::string>& Names();
    static bool IsName(const std::string& name);

    std::string ekran = "start";

    int ExecutionOrder() const override { return 100; }  // after the screen controller
    void Start() override;
    void Update() override;

private:
    bool Settled() const;
    bool fast_ = false;
};

// The roof with its gang standing still, the level bar's counter, the screens and a preview.
void BuildScreenPreviewScene(const std::string& screen);

}  // namespace content
