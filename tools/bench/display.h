#pragma once

#include <memory>
#include <string>

#include "process.h"

namespace bench {

/// A virtual display of the bench's own, large enough for the phone's 750x1334 window, with a
/// window manager (which minimising needs). DISPLAY names it while it stands.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    /// False, with the reason, when Xvfb or the window manager cannot be started.
    bool Open(std::string& error);

private:
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> manager_;
    int displayFd_ = -1;
};

}  // namespace bench
