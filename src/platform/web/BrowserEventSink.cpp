/*
 * Formats the event as one JSON line for the console, then passes it to the file sink.
 */
#include "platform/web/BrowserEventSink.hpp"

#include <emscripten/console.h>

namespace eng {

void BrowserEventSink::Report(const AnalyticsEvent& event) {
    emscripten_console_log(("event " + EventLogSink::ToJsonLine(event)).c_str());
    file_.Report(event);
}

}  // namespace eng
