/*
 * Parses JSON text once and hands out light nodes that point into the resulting tree. Each node
 * shares ownership of the document, so it stays usable after the node it came from is gone, and
 * the tree is not modified after Parse, which keeps the bare value pointers valid. Stepping to a
 * child extends the node's path, and the checked reads pass that path to Fail, which throws. The
 * narrower reads build on the wider ones, so a type error is caught before a range is tested.
 */
#include "platform/data/DataNode.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.hpp"

namespace eng {

using Json = nlohmann::ordered_json;

// Defined here so that the header needs no JSON library; nodes hold their value as a void pointer
// for the same reason.
struct DataNode::Document {
    std::string file;
    Json root;
};

namespace {

// The pointer must have come from a Json inside a Document, since the cast checks nothing.
const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

// JSON pointer escaping, so a key holding '/' or '~' still names one place.
std::string EscapeKey(std::string_view key) {
    // One pass over the input, so the '~' of an inserted escape is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        // The library stores numbers in three ways, but a designer sees one kind.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> doc, const void* value, std::string path)
    : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}

DataNode DataNode::Parse(const std::string& file, std::string_view text) {
    auto doc = std::make_shared<Document>();
    doc->file = file;
    try {
        doc->root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw DataError(file, "", std::string("not valid JSON (") + e.what() + ")");
    }
    // Taken before doc is moved into the node; the Document itself stays where it is on the heap.
    const Json* root = &doc->root;
    return DataNode(std::move(doc), root, "");
}

const std::string& DataNode::file() const {
    return doc().file;
}

void DataNode::Fail(const std::string& problem) const {
    // The root's path is empty, so it is shown as "/" to keep a place in the message.
    throw DataError(doc().file, path_.empty() ? "/" : path_, problem);
}

bool DataNode::IsObject() const {
    return AsJson(value_).is_object();
}
bool DataNode::IsArray() const {
    return AsJson(value_).is_array();
}
bool DataNode::IsString() const {
    return AsJson(value_).is_string();
}
bool DataNode::IsNumber() const {
    return AsJson(value_).is_number();
}
bool DataNode::IsBool() const {
    return AsJson(value_).is_boolean();
}
bool DataNode::IsNull() const {
    return AsJson(value_).is_null();
}

bool DataNode::Has(std::string_view key) const {
    const Json& j = AsJson(value_);
    // Answers false for a value that is not an object, where Find would throw.
    return j.is_object() && j.contains(key);
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    const Json& j = AsJson(value_);
    if (!j.is_object()) Fail(std::string("expected an object, found ") + TypeName(j));
    auto it = j.find(key);
    // Only an absent key gives nullopt. A key set to null is found, so a typed read of it fails
    // instead of using a fallback.
    if (it == j.end()) return std::nullopt;
    return DataNode(doc_, &*it, path_ + "/" + EscapeKey(key));
}

DataNode DataNode::operator[](std::string_view key) const {
    if (auto found = Find(key)) return *found;
    // Fail does not return, so no value is needed here.
    Fail("missing required key \"" + std::string(key) + "\"");
}

std::vector<std::string> DataNode::Keys() const {
    const Json& j = AsJson(value_);
    if (!j.is_object()) Fail(std::string("expected an object, found ") + TypeName(j));
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void DataNode::OnlyKeys(std::initializer_list<std::string_view> allowed) const {
    // Keys throws when the value is not an object, so that case needs no check here.
    for (const std::string& key : Keys()) {
        bool known = false;
        for (std::string_view a : allowed)
            known = known || a == key;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed)
                list += (list.empty() ? "" : ", ") + std::string(a);
            // Thrown directly rather than through Fail so that the path names the unknown key and
            // not the object holding it.
            throw DataError(doc().file, path_ + "/" + EscapeKey(key),
                            "unknown key (expected one of: " + list + ")");
        }
    }
}

std::size_t DataNode::size() const {
    const Json& j = AsJson(value_);
    // Objects are refused too, although the library could count their members.
    if (!j.is_array()) Fail(std::string("expected an array, found ") + TypeName(j));
    return j.size();
}

DataNode DataNode::operator[](std::size_t index) const {
    const std::size_t n = size();
    // The library does not check the index of a const array, so it has to be checked first. Index
    // 5 in an array of 3 reports at least 6 elements expected.
    if (index >= n) {
        Fail("expected at least " + std::to_string(index + 1) + " elements, found " +
             std::to_string(n));
    }
    return DataNode(doc_, &AsJson(value_)[index], path_ + "/" + std::to_string(index));
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    const std::size_t n = size();
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        items.push_back((*this)[i]);
    return items;
}

std::string DataNode::String() const {
    const Json& j = AsJson(value_);
    if (!j.is_string()) Fail(std::string("expected a string, found ") + TypeName(j));
    return j.get<std::string>();
}

bool DataNode::Bool() const {
    const Json& j = AsJson(value_);
    if (!j.is_boolean()) Fail(std::string("expected true or false, found ") + TypeName(j));
    return j.get<bool>();
}

double DataNode::Number() const {
    const Json& j = AsJson(value_);
    if (!j.is_number()) Fail(std::string("expected a number, found ") + TypeName(j));
    const double v = j.get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    return v;
}

float DataNode::Float() const {
    const double v = Number();
    // Tested as a double, because converting a value beyond float's range, such as 1e39, is
    // undefined.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail("number too large");
    }
    return static_cast<float>(v);
}

float DataNode::Float(float min, float max) const {
    const float v = Float();
    // Both ends are allowed.
    if (v < min || v > max) {
        Fail("expected a number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", found " + std::to_string(v));
    }
    return v;
}

int DataNode::Int() const {
    const Json& j = AsJson(value_);
    // Accepts a number written with a fraction part if that part is zero: 3.0 reads as 3, while
    // 3.5 fails.
    const bool whole = j.is_number_integer() || j.is_number_unsigned() ||
                       (j.is_number_float() && std::isfinite(j.get<double>()) &&
                        std::floor(j.get<double>()) == j.get<double>());
    if (!whole) Fail(std::string("expected a whole number, found ") + TypeName(j));
    const double v = j.get<double>();
    // A double holds every 32-bit int exactly, so the comparison is exact at the limits, and it
    // must come before the cast, which is undefined out of range.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Fail("whole number out of range");
    }
    return static_cast<int>(v);
}

int DataNode::Int(int min, int max) const {
    const int v = Int();
    if (v < min || v > max) {
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", found " + std::to_string(v));
    }
    return v;
}

Vec3 DataNode::Vector3() const {
    // IsArray goes first because size would throw its own message for another type.
    if (!IsArray() || size() != 3) Fail("expected [x, y, z]");
    // The explicit size_t picks the array overload. A bad element is reported under its own path,
    // such as "/position/1".
    return Vec3((*this)[std::size_t{0}].Float(), (*this)[std::size_t{1}].Float(),
                (*this)[std::size_t{2}].Float());
}

std::string DataNode::String(std::string_view key, const std::string& fallback) const {
    auto v = Find(key);
    // The fallback covers a missing key only; a value of the wrong type still throws, as does
    // calling this on something other than an object. The three reads below work the same way.
    return v ? v->String() : fallback;
}

float DataNode::Float(std::string_view key, float fallback) const {
    auto v = Find(key);
    return v ? v->Float() : fallback;
}

int DataNode::Int(std::string_view key, int fallback) const {
    auto v = Find(key);
    return v ? v->Int() : fallback;
}

bool DataNode::Bool(std::string_view key, bool fallback) const {
    auto v = Find(key);
    return v ? v->Bool() : fallback;
}

}  // namespace eng
