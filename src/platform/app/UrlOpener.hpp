#pragma once

#include <string>
#include <vector>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// Opens an address in the system browser or store. Only http and https addresses without
// spaces or control characters are accepted; the system opener is started with an argument
// vector, never through a shell. Tests and headless runs record the address instead of opening
// it (the default); a host with a real user sets Launch.
class UrlOpener final : public EngineSystem {
public:
    enum class Mode { Record, Launch };

    static void SetMode(Mode mode);
    static Mode mode();

    // True when the address was accepted (recorded, or handed to the system opener).
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);

    // Every accepted address, in order, whatever the mode.
    static const std::vector<std::string>& opened();

    void BeginFrame() override;  // reaps finished opener processes

private:
    bool Launch(const std::string& url);

    Mode mode_ = Mode::Record;
    std::vector<std::string> opened_;
    std::vector<int> children_;
};

}  // namespace eng
