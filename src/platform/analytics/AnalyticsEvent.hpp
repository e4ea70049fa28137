#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using AnalyticsValue = std::variant<std::int32_t, std::string>;

// Parameters keep the order they were added in: the event log and its readers rely on it.
class AnalyticsParameters {
public:
    AnalyticsParameters& Add(std::string key, std::int32_t value);
    AnalyticsParameters& Add(std::string key, std::string value);
    AnalyticsParameters& Add(std::string key, const char* value) {
        return Add(std::move(key), std::string(value));
    }

    const std::vector<std::pair<std::string, AnalyticsValue>>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    // The value under the key; none when the key is absent.
    const AnalyticsValue* Find(const std::string& key) const;

private:
    std::vector<std::pair<std::string, AnalyticsValue>> items_;
};

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
    std::string timestamp;  // UTC, ISO 8601 with milliseconds
    std::string sessionId;
};

}  // namespace eng
