#pragma once

#include "platform/storage/StorageTestSupport.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace core_test {

// Points the engine's store at a fresh file for one test and back to memory afterwards.
class GeciciKayit {
public:
    GeciciKayit() { eng::StoredSettings::Reopen(dir_.Path() / "settings.db"); }
    ~GeciciKayit() { eng::StoredSettings::ReopenInMemory(); }
    GeciciKayit(const GeciciKayit&) = delete;
    GeciciKayit& operator=(const GeciciKayit&) = delete;

    eng::StoredSettings& kayit() { return eng::StoredSettings::Instance(); }
    // The same file opened again, as the next launch sees it.
    void YenidenAc() { eng::StoredSettings::Reopen(dir_.Path() / "settings.db"); }

private:
    storage_test::TempDir dir_;
};

}  // namespace core_test
