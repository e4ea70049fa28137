/*
 * Serves data files by name from one of two sources: the table compiled into the program, or a
 * folder when one is set. The choice is a single process-wide setting that Names, Exists, Read and
 * Load consult on each call, so a switch takes effect at the next one. The sources are not mixed:
 * a file absent from the folder is not looked up in the table.
 */
#include "platform/data/DataFiles.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/data/DataError.hpp"

namespace eng {

// Generated at build time from data/ (cmake/EmbedData.cmake).
struct EmbeddedDataFile {
    // Compared as a C string, so it must end in a null character; the bytes need none because size
    // gives their length.
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};
extern const EmbeddedDataFile embeddedDataFiles[];
extern const std::size_t embeddedDataFileCount;

namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::optional<std::filesystem::path>& FolderSetting() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

const EmbeddedDataFile* FindEmbedded(std::string_view name) {
    for (std::size_t i = 0; i < embeddedDataFileCount; ++i) {
        if (name == embeddedDataFiles[i].name) return &embeddedDataFiles[i];
    }
    return nullptr;
}

// Names come from our own code, but a folder read must still never leave the folder.
bool IsSafeName(const std::string& name) {
    // Joining an absolute path to the folder would discard the folder.
    if (name.empty() || name.front() == '/') return false;
    std::filesystem::path p(name);
    // Whole path parts are compared, so "a..b.json" passes while "maps/../a.json" is refused.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) {
        return part == ".." || part == ".";
    });
}

}  // namespace

void DataFiles::UseFolder(const std::filesystem::path& folder) {
    FolderSetting() = folder;
}

void DataFiles::UseEmbedded() {
    FolderSetting().reset();
}

const std::optional<std::filesystem::path>& DataFiles::folder() {
    return FolderSetting();
}

std::vector<std::string> DataFiles::Names() {
    std::vector<std::string> names;
    if (const auto& dir = FolderSetting()) {
        std::error_code ec;
        // The error_code forms end the walk on a failure to open or advance, keeping the names
        // found so far.
        for (auto it = std::filesystem::recursive_directory_iterator(*dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file() && it->path().extension() == ".json") {
                // The generic form uses '/' on every platform, matching the embedded names.
                names.push_back(std::filesystem::relative(it->path(), *dir).generic_string());
            }
        }
    } else {
        for (std::size_t i = 0; i < embeddedDataFileCount; ++i) {
            names.emplace_back(embeddedDataFiles[i].name);
        }
    }
    // Directory order is unspecified, so sorting makes the listing repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFiles::Exists(const std::string& name) {
    if (!IsSafeName(name)) return false;
    if (const auto& dir = FolderSetting()) return std::filesystem::is_regular_file(*dir / name);
    return FindEmbedded(name) != nullptr;
}

std::string DataFiles::Read(const std::string& name) {
    if (!IsSafeName(name)) throw DataError(name, "", "not a file name inside the data folder");
    if (const auto& dir = FolderSetting()) {
        // Binary mode keeps line endings as they are in the file.
        std::ifstream in(*dir / name, std::ios::binary);
        if (!in) throw DataError(name, "", "cannot be read from " + dir->string());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    const EmbeddedDataFile* file = FindEmbedded(name);
    if (!file) throw DataError(name, "", "no such data file in the build");
    return std::string(reinterpret_cast<const char*>(file->bytes), file->size);
}

DataNode DataFiles::Load(const std::string& name) {
    // The name goes along so that parse and later read errors can cite it.
    return DataNode::Parse(name, Read(name));
}

std::optional<std::string> DataFiles::Embedded(const std::string& name) {
    // Skips the folder setting and the name check, since the name is only compared with table
    // entries.
    const EmbeddedDataFile* file = FindEmbedded(name);
    if (!file) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(file->bytes), file->size);
}

}  // namespace eng
