#include "platform/device/Reachability.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include "platform/loop/Engine.hpp"

namespace eng {

NetworkReachability Reachability::Current() {
    if (Engine::Exists()) {
        const Reachability& r = Engine::Current().System<Reachability>();
        if (r.forced_) return *r.forced_;
    }
    return FromInterfaces();
}

void Reachability::Force(std::optional<NetworkReachability> value) {
    Engine::Current().System<Reachability>().forced_ = value;
}

NetworkReachability Reachability::FromInterfaces() {
#ifdef __EMSCRIPTEN__
    // A page sees no interfaces: the browser's own online flag is the answer there.
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    // A desktop has no carrier network: any connection is a local one.
    return found ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
#endif
}

}  // namespace eng
