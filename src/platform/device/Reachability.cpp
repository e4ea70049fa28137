#include "platform/device/Reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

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
}

}  // namespace eng
