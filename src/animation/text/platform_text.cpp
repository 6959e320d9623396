/*
 * Passes upper-casing and table reading on to the platform; a failed read is logged here and not
 * reported to the caller.
 */
#include "animation/text/platform_text.h"

#include "platform/device/log.h"
#include "platform/text/csv.h"
#include "platform/text/unicode.h"

namespace animation {

std::string UpperCase(std::string_view text) {
    return platform::ToUpper(text);
}

std::vector<std::vector<std::string>> ReadTable(std::string_view text) {
    platform::CsvTable table = platform::ReadCsv(text);
    if (!table.Ok()) {
        platform::DebugLog("The language table cannot be read: {0}", table.error);
    }
    // The rows are a member of a local, so without the move they would be copied.
    return std::move(table.rows);
}

}  // namespace animation
