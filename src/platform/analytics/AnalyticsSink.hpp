#pragma once

#include "platform/analytics/AnalyticsEvent.hpp"

namespace eng {

// Where reported events go. Report may buffer; Flush sends everything buffered now.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Report(const AnalyticsEvent& event) = 0;
    virtual void Flush() = 0;
};

}  // namespace eng
