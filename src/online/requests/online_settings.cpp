/*
 * Reads "key: value" lines and sets the server URL and link host from them, leaving a setting
 * alone when its value is missing or empty.
 */
#include "online/requests/request_manager.h"

namespace online {
namespace {

std::string_view Trim(std::string_view text) {
    // The carriage return is stripped too, so text with Windows line ends reads the same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string OnlineSettings::Value(std::string_view settings, std::string_view key) {
    while (!settings.empty()) {
        const size_t end = settings.find('\n');
        const std::string_view line = settings.substr(0, end);
        settings = end == std::string_view::npos ? std::string_view() : settings.substr(end + 1);
        // Only the first colon splits the line, so a value may itself contain colons.
        const size_t colon = line.find(':');
        if (line.starts_with('#') || colon == std::string_view::npos) {
            continue;
        }
        if (Trim(line.substr(0, colon)) == key) {
            // The first line with the key wins, even when its value is empty.
            return std::string(Trim(line.substr(colon + 1)));
        }
    }
    return {};
}

void OnlineSettings::Configure(std::string_view settings, const std::string& serverFromCommandLine) {
    if (std::string server = Value(settings, "server"); !server.empty()) {
        URL = server;
    }
    if (std::string host = Value(settings, "linkHost"); !host.empty()) {
        LinkHost = host;
    }
    // Applied after the settings, so the command line wins.
    if (!serverFromCommandLine.empty()) {
        URL = serverFromCommandLine;
    }
    // Request names are appended to the base URL directly.
    if (!URL.ends_with('/')) {
        URL += '/';
    }
}

}  // namespace online
