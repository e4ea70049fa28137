#pragma once

#include <stdexcept>
#include <string>

namespace eng {

// A data file that cannot be used: names the file, the place in it (a JSON pointer, "" for the
// whole file) and what was expected there.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string path_;
    std::string problem_;
};

}  // namespace eng
