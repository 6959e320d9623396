#pragma once

#include <string>

namespace host {

/// The unix socket in the data folder through which a second start hands its link to the game
/// already running on that folder. Only the folder's owner can reach it.
class LinkChannel {
public:
    static constexpr const char* kSocketName = "running.sock";

    /// Gives `link` to a game running on `dataFolder`; true when one took it.
    static bool HandOff(const std::string& dataFolder, const std::string& link);

    LinkChannel() = default;
    ~LinkChannel();
    LinkChannel(const LinkChannel&) = delete;
    LinkChannel& operator=(const LinkChannel&) = delete;

    /// Starts listening; false (with the reason) when it cannot.
    bool Listen(const std::string& dataFolder, std::string& error);
    /// A link that arrived since the last call, or nothing; `arrived` tells whether anyone called.
    bool Poll(std::string& link);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace host
