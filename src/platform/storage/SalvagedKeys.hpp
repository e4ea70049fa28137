#pragma once

#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace eng {

// What could still be read from a damaged store: every key whose value is a clean 32-bit
// integer, and a note for each row or stretch of rows that could not be kept.
struct SalvagedKeys {
    std::vector<std::pair<std::string, int>> kept;
    std::vector<std::string> lost;  // "key (why)" or "rows after ... (why)"

    // Reads the settings table of an open, damaged connection. Never writes.
    static SalvagedKeys Read(sqlite3* db);

    bool empty() const { return kept.empty() && lost.empty(); }
    // One line for the log: what was kept and what was not.
    std::string Summary() const;
};

}  // namespace eng
