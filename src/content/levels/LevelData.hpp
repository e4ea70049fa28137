#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/BolumIndisSeti.hpp"
#include "platform/math/Types.hpp"

namespace content {

// The level data of data/levels/, read and checked before any scene is built. Coordinates are
// as the player sees them: +x right, +y up, +z ahead. Fighting buildings are placed turned
// half-way round, so their builder mirrors x and z to keep that promise.

struct PartData {
    std::string kind;  // roof, wall, stairs, waterTower, antenna, airUnit, sign, crate, panel,
                       // jumpPad, pool
    eng::Vec3 at{0.0f};
    eng::Vec3 size{1.0f};
    float turn = 0.0f;    // degrees about y
    std::string color;    // palette name; empty: the building's style
    std::string parapet;  // roof only: sides with a parapet, from "lrfb"
    int steps = 0;        // stairs
    std::string stop;     // jumpPad: the stop it launches from

    bool operator==(const PartData&) const = default;
};

struct StopData {
    std::string id;
    eng::Vec3 at{0.0f};
    bool jumpPad = false;  // set by a jumpPad part

    bool operator==(const StopData&) const = default;
};

struct ArmourData {
    int head = 0;  // percent
    int chest = 0;
    int shoulders = 0;
    int legs = 0;

    bool operator==(const ArmourData&) const = default;
};

struct EnemyData {
    eng::Vec3 feet{0.0f};
    ArmourData armour;

    bool operator==(const EnemyData&) const = default;
};

struct BoxData {
    eng::Vec3 at{0.0f};
    eng::Vec3 size{1.0f};

    bool operator==(const BoxData&) const = default;
};

struct GangData {
    std::string stop;
    std::vector<EnemyData> enemies;
    std::optional<eng::Vec3> barrel;
    std::optional<eng::Vec3> hostage;
    std::vector<BoxData> fallZones;
    bool tutorialFinger = false;

    bool operator==(const GangData&) const = default;
};

struct FinishData {
    BoxData trigger;
    eng::Vec3 model{0.0f};  // the finish arch the camera turns to
    eng::Vec3 chest{0.0f};
    std::vector<eng::Vec3> confetti;  // two cannons
    eng::Vec3 pierStart{0.0f};
    eng::Vec3 pierEnd{0.0f};
    std::vector<eng::Vec3> seats;
    float chestSeconds = 2.5f;

    bool operator==(const FinishData&) const = default;
};

struct StyleData {
    std::string walls = "concrete";
    std::string roof = "tar";
    std::string trim = "trim";
    std::string windows = "windowBlue";

    bool operator==(const StyleData&) const = default;
};

struct BuildingData {
    std::string file;
    std::string name;
    StyleData style;
    std::vector<PartData> parts;
    std::vector<StopData> stops;
    std::vector<GangData> gangs;
    std::optional<FinishData> finish;

    // The enemies of all its gangs: a template's count is never typed separately.
    int EnemyCount() const;
    const StopData* FindStop(const std::string& id) const;

    bool operator==(const BuildingData&) const = default;
};

struct SkylineData {
    int count = 0;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
};

struct LevelSetupData {
    int spacing = 80;
    int buildingCount = 3;
    float cameraHeight = 2.4f;
    BuildingData start;
    BuildingData finish;
    BuildingData firstLevel;
    std::vector<BuildingData> templates;
    std::vector<game::BolumIndisSeti> indexSets;
    SkylineData skyline;
};

inline constexpr const char* kLevelsFile = "levels/levels.json";

// Reads levels/levels.json and every building it names; eng::DataError names the file and the
// field of the first fault.
LevelSetupData LoadLevelData();
BuildingData LoadBuilding(const std::string& file);

// Checks every data file that the game reads (the --check-data option); returns the problems,
// one line each, empty when all is well.
std::vector<std::string> CheckAllData();

}  // namespace content
