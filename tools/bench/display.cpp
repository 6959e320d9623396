#include "display.h"

#include <cstdlib>
#include <thread>

namespace bench {

namespace {

constexpr double kServerStartSeconds = 10;
/// Long enough for the window manager to take the screen before the first window maps.
constexpr auto kManagerStart = std::chrono::milliseconds(1000);

}  // namespace

PrivateDisplay::~PrivateDisplay() {
    manager_.reset();
    server_.reset();
}

bool PrivateDisplay::Open(std::string& error) {
    // Xvfb picks a free display and writes its number to our pipe.
    server_ = std::make_unique<Child>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1200x1600x24"});
    std::string number;
    if (!server_->Started() || !server_->ReadLine(number, kServerStartSeconds) || number.empty()) {
        error = "Xvfb did not start";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    manager_ = std::make_unique<Child>("/usr/bin/openbox", std::vector<std::string>{}, Child::Output::Quiet);
    if (!manager_->Started()) {
        error = "openbox did not start";
        return false;
    }
    std::this_thread::sleep_for(kManagerStart);
    return true;
}

}  // namespace bench
