#pragma once

#include <optional>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

enum class NetworkReachability {
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork,
};

// The device's internet reachability, read from the operating system's network interfaces:
// any interface that is up with an address other than loopback counts. Tests force a value.
class Reachability final : public EngineSystem {
public:
    static NetworkReachability Current();
    static bool Reachable() { return Current() != NetworkReachability::NotReachable; }

    // A fixed answer until cleared (tests, --offline).
    static void Force(std::optional<NetworkReachability> value);

    static NetworkReachability FromInterfaces();

private:
    std::optional<NetworkReachability> forced_;
};

}  // namespace eng
