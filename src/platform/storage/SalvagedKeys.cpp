/*
 * Reads as many settings as possible from a damaged SQLite database and records what could not be
 * kept. One prepared scan walks the table in rowid order; when a step fails, the same statement is
 * used to probe for a later rowid from which reading works again. Rows are sorted into kept
 * integers and notes about losses, which Summary turns into one log line of limited length.
 */
#include "platform/storage/SalvagedKeys.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <limits>

#include "platform/storage/SqliteStatement.hpp"

namespace eng {
namespace {

constexpr int kMaxStretches = 64;  // bad pages passed before giving up
constexpr std::size_t kNamesInSummary = 20;

// An empty result means the value can be kept. Only integers are checked for range: 3000000000 has
// the right type but does not fit a 32-bit int, so it is reported rather than truncated.
std::string ValueProblem(int type, std::int64_t value) {
    switch (type) {
        case SQLITE_INTEGER:
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return "the out-of-range value " + std::to_string(value);
            return {};
        case SQLITE_FLOAT:
            return "a real value";
        case SQLITE_TEXT:
            return "a text value";
        case SQLITE_BLOB:
            return "a blob value";
        default:
            return "a null value";
    }
}

std::string List(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamesInSummary; ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    // With 25 names the first 20 are written out, followed by "and 5 more".
    if (names.size() > kNamesInSummary) {
        text += " and " + std::to_string(names.size() - kNamesInSummary) + " more";
    }
    return text;
}

}  // namespace

SalvagedKeys SalvagedKeys::Read(sqlite3* db) {
    SalvagedKeys result;
    if (!db) return result;
    // Lets SQLite read a file shorter than its header says instead of refusing all of it; the
    // connection only reads from here on.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    SqliteStatement scan;
    int rc =
        scan.Prepare(db, "SELECT rowid, key, value FROM settings WHERE rowid > ?1 ORDER BY rowid");
    if (rc != SQLITE_OK) {
        result.lost.push_back(std::string("every row (") + sqlite3_errmsg(db) + ")");
        return result;
    }
    // Whether a scan starting after `rowid` gets past its first step.
    auto startsAfter = [&](std::int64_t rowid) {
        // Bind before stepping and reset afterwards, because SQLite refuses new bindings on a
        // statement that is in mid-run. An empty tail counts as a start too, since it lets the
        // main scan finish.
        scan.BindInt64(1, rowid);
        const int step = scan.Step();
        scan.Reset();
        return step == SQLITE_ROW || step == SQLITE_DONE;
    };
    constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    std::int64_t after = kFirst;
    int keyNotText = 0;
    for (int stretch = 0; stretch < kMaxStretches; ++stretch) {
        scan.BindInt64(1, after);
        while ((rc = scan.Step()) == SQLITE_ROW) {
            // Moved forward before the row is judged, so a rejected row is not read again and a
            // later failure is reported from the right place.
            after = scan.ColumnInt64(0);
            if (scan.ColumnType(1) != SQLITE_TEXT) {
                // Without a text key there is no name to report, so these rows are only counted
                // and share one note at the end.
                ++keyNotText;
                continue;
            }
            std::string key(scan.ColumnText(1));
            const int type = scan.ColumnType(2);
            const std::int64_t value = scan.ColumnInt64(2);
            if (std::string why = ValueProblem(type, value); !why.empty()) {
                result.lost.push_back("\"" + key + "\" (" + why + ")");
            } else {
                result.kept.emplace_back(std::move(key), static_cast<int>(value));
            }
        }
        // Copied before the reset and the probes below, which can replace the connection's last
        // error.
        const std::string error = sqlite3_errmsg(db);
        scan.Reset();
        if (rc == SQLITE_DONE) break;
        result.lost.push_back(
            "the rows after " +
            (after == kFirst ? std::string("the start") : "row " + std::to_string(after)) + " (" +
            error + ")");
        // A bad page stops the scan: find the first place past it where a scan starts again,
        // stepping ever further, then narrowing down so no readable row is skipped.
        std::int64_t bad = after == kFirst ? -1 : after;
        std::int64_t good = bad;
        // Steps double from the failure point. After row 10 it tries 11, 13, 17, 25; if 17 is the
        // first to work, bad is 13 and good is 17, and the halving below narrows that gap.
        for (std::int64_t step = 1;; step *= 2) {
            // Tested before adding or doubling, so neither can overflow. Setting stretch to the
            // limit also ends the outer loop.
            if (bad > kLast - step || step > kLast / 2) {  // no row can lie further on
                stretch = kMaxStretches;
                break;
            }
            good = bad + step;
            if (startsAfter(good)) break;
            bad = good;
        }
        if (stretch == kMaxStretches) break;
        // Here a scan fails after bad and starts after good; each halving keeps that true until
        // the two are neighbours.
        while (good - bad > 1) {
            const std::int64_t middle = bad + (good - bad) / 2;
            (startsAfter(middle) ? good : bad) = middle;
        }
        // The scan resumes with rows above good, since the query uses a strict comparison.
        after = good;
    }
    if (keyNotText > 0) {
        result.lost.push_back(std::to_string(keyNotText) + " row" + (keyNotText == 1 ? "" : "s") +
                              " whose key is not text");
    }
    return result;
}

std::string SalvagedKeys::Summary() const {
    std::vector<std::string> keptNames;
    for (const auto& [key, value] : kept)
        keptNames.push_back("\"" + key + "\"");
    std::string text =
        "kept " + std::to_string(kept.size()) + " key" + (kept.size() == 1 ? "" : "s");
    if (!kept.empty()) text += " (" + List(keptNames) + ")";
    text += lost.empty() ? "; nothing else was lost" : "; not kept: " + List(lost);
    return text;
}

}  // namespace eng
