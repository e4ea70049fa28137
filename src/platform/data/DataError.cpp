/*
 * Builds the exception's message while keeping its three parts readable separately.
 */
#include "platform/data/DataError.hpp"

namespace eng {
namespace {

std::string Describe(const std::string& file, const std::string& path, const std::string& problem) {
    return file + (path.empty() ? std::string() : ": " + path) + ": " + problem;
}

}  // namespace

// The base is initialised first, so Describe reads the strings before they are moved.
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(Describe(file, path, problem)),
      file_(std::move(file)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

}  // namespace eng
