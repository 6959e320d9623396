#include "online/requests/request_manager.h"

namespace online {
namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

void OnlineSettings::Configure(std::string_view settings, const std::string& serverFromCommandLine) {
    while (!settings.empty()) {
        const size_t end = settings.find('\n');
        const std::string_view line = settings.substr(0, end);
        settings = end == std::string_view::npos ? std::string_view() : settings.substr(end + 1);
        const size_t colon = line.find(':');
        if (line.starts_with('#') || colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key == "server" && !value.empty()) {
            URL = value;
        } else if (key == "linkHost" && !value.empty()) {
            LinkHost = value;
        }
    }
    if (!serverFromCommandLine.empty()) {
        URL = serverFromCommandLine;
    }
    // Request names are appended to the base URL directly.
    if (!URL.ends_with('/')) {
        URL += '/';
    }
}

}  // namespace online
