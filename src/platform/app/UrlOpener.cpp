/*
 * Checks web addresses, records the accepted ones and, in Launch mode, passes them to the browser.
 * The static methods reach their state through the current engine's UrlOpener, so mode and list
 * belong to that engine, and all but IsOpenable need one to be current. Outside the browser build,
 * Launch keeps each child's process id until BeginFrame finds it finished.
 */
#include "platform/app/UrlOpener.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"

// POSIX leaves this declaration to the program; the opener process inherits the environment
// through it.
extern char** environ;

namespace eng {
namespace {

UrlOpener& Current() {
    return Engine::Current().System<UrlOpener>();
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

void UrlOpener::SetMode(Mode mode) {
    Current().mode_ = mode;
}

UrlOpener::Mode UrlOpener::mode() {
    return Current().mode_;
}

bool UrlOpener::IsOpenable(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t scheme = StartsWith(lower, "https://")  ? 8
                               : StartsWith(lower, "http://") ? 7
                                                              : 0;
    if (scheme == 0 || url.size() <= scheme) return false;
    // A host must follow the scheme; an option-like or blank address is refused.
    if (url[scheme] == '/' || url[scheme] == '-') return false;
    // Taken as unsigned, so bytes from 0x80 up do not turn negative and count as control
    // characters.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("url opener: refused '" + url + "' (only http and https addresses)");
        return false;
    }
    UrlOpener& self = Current();
    // Listed before launching, so an address stays in opened() even if the opener fails to start.
    self.opened_.push_back(url);
    if (self.mode_ == Mode::Record) {
        Log::Info("url opener: recorded " + url);
        return true;
    }
    return self.Launch(url);
}

const std::vector<std::string>& UrlOpener::opened() {
    return Current().opened_;
}

#ifdef __EMSCRIPTEN__
// In a page the browser opens it, in a new tab that cannot reach back into the game.
bool UrlOpener::Launch(const std::string& url) {
    // With noopener, window.open returns null even on success, so a blocked tab cannot be told
    // apart here.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
}

void UrlOpener::BeginFrame() {}
#else
bool UrlOpener::Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // A result of 0 says that the child was started, not that a browser showed the page.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("url opener: could not start " + program + " for " + url);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void UrlOpener::BeginFrame() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) {
                                       int status = 0;
                                       // WNOHANG keeps the frame from waiting: 0 means still
                                       // running, so the id stays. A finished child, or an error
                                       // such as an id that is no longer ours, removes it.
                                       return waitpid(pid, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}
#endif

}  // namespace eng
