#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataNode.hpp"

namespace eng {

// The game's data files (data/ in the source tree). They are compiled into the binary, so none
// can go missing at run time; a folder set with UseFolder (--data-path) replaces them so that a
// designer can edit and reload without rebuilding. Names are paths relative to data/, with '/'.
class DataFiles {
public:
    static void UseFolder(const std::filesystem::path& folder);
    static void UseEmbedded();
    static const std::optional<std::filesystem::path>& folder();

    // Every file name, sorted: the embedded set, or the folder's .json files when one is set.
    static std::vector<std::string> Names();
    static bool Exists(const std::string& name);
    // The file's text; DataError when it does not exist or cannot be read.
    static std::string Read(const std::string& name);
    // Read and parse; DataError (naming the file) on a syntax error.
    static DataNode Load(const std::string& name);
    // The compiled-in copy, whatever folder is set.
    static std::optional<std::string> Embedded(const std::string& name);
};

}  // namespace eng
