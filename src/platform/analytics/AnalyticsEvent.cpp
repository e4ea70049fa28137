/*
 * Builds and searches the ordered parameter list of an event; each Add returns the list for
 * chaining.
 */
#include "platform/analytics/AnalyticsEvent.hpp"

namespace eng {

AnalyticsParameters& AnalyticsParameters::Add(std::string key, std::int32_t value) {
    items_.emplace_back(std::move(key), value);
    return *this;
}

AnalyticsParameters& AnalyticsParameters::Add(std::string key, std::string value) {
    items_.emplace_back(std::move(key), std::move(value));
    return *this;
}

// Duplicate keys are kept, and the first one wins here. A later Add may invalidate the pointer.
const AnalyticsValue* AnalyticsParameters::Find(const std::string& key) const {
    for (const auto& [k, v] : items_) {
        if (k == key) return &v;
    }
    return nullptr;
}

}  // namespace eng
