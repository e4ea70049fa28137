#pragma once

#include <filesystem>
#include <string>

namespace eng {

inline constexpr const char* kGameFolderName = "rooftop-blade";

// Where saves, logs and the event log live: GAME_DATA_DIR if set (tests, --data-dir), else
// $XDG_DATA_HOME/rooftop-blade, else ~/.local/share/rooftop-blade. Created on first use.
class DataFolder {
public:
    static std::filesystem::path Path();
    static void Override(const std::filesystem::path& path);  // for --data-dir
    // Why nothing can be kept in the folder (it cannot be made, or a file cannot be written in
    // it); empty when it is usable.
    static std::string WriteProblem(const std::filesystem::path& path);
};

}  // namespace eng
