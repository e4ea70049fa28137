#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

// One value inside a parsed JSON data file, with checked reads: every wrong type, missing key,
// unknown key or out-of-range number throws a DataError that names the file and the JSON pointer
// of the value ("/templates/3/stops/0/position"), so a designer can find the fault at once.
class DataNode {
public:
    static DataNode Parse(const std::string& file, std::string_view text);

    const std::string& file() const;
    const std::string& path() const { return path_; }

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;
    bool IsNull() const;

    // Objects.
    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;  // required
    std::optional<DataNode> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;  // in file order
    // Fails on the first key not in the list (a misspelt key must not be silently ignored).
    void OnlyKeys(std::initializer_list<std::string_view> allowed) const;

    // Arrays.
    std::size_t size() const;
    DataNode operator[](std::size_t index) const;
    std::vector<DataNode> Items() const;

    // Scalars.
    std::string String() const;
    bool Bool() const;
    double Number() const;
    float Float() const;
    float Float(float min, float max) const;
    int Int() const;  // a whole number that fits an int
    int Int(int min, int max) const;
    Vec3 Vector3() const;  // [x, y, z]

    // Optional fields with a default.
    std::string String(std::string_view key, const std::string& fallback) const;
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Document;
    DataNode(std::shared_ptr<const Document> doc, const void* value, std::string path);
    const Document& doc() const { return *doc_; }

    std::shared_ptr<const Document> doc_;
    const void* value_ = nullptr;  // the nlohmann value inside doc_
    std::string path_;
};

}  // namespace eng
