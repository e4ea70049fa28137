#pragma once

#include "platform/storage/StoredSettings.hpp"

namespace levels_test {

// A stored-settings store of the test's own, in memory: tests of one program run side by side
// in separate processes and must not share the save file.
struct OwnStore {
    OwnStore() { eng::StoredSettings::ReopenInMemory(); }
    ~OwnStore() { eng::StoredSettings::ReopenInMemory(); }
};

}  // namespace levels_test
