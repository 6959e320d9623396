/*
 * Stands in for a phone's services with desktop means: the clipboard, the desktop's opener, the
 * log and SDL's window and text input. DesktopPhone keeps state between frames (the waiting link,
 * the current notice, the openers still running), and Update must run once a frame to age the
 * notice and collect finished openers. The console account reports its error through the same
 * notice. The keyboard is a small state machine that Open starts and Submit, Cancel or Close ends.
 */
#include "host/desktop/desktop_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace host {

namespace {
constexpr float kNoticeSeconds = 4;
}

// WNOHANG keeps quitting from waiting on an opener that is still running.
DesktopPhone::~DesktopPhone() {
    for (pid_t pid : openers_) {
        waitpid(pid, nullptr, WNOHANG);
    }
}

void DesktopPhone::Share(const std::string& text, const std::string& imagePath) {
    SDL_SetClipboardText(text.c_str());
    ShowNotice(imagePath.empty() ? "Copied to the clipboard."
                                 : "Copied to the clipboard.\nPicture: " + imagePath);
    log_.Write("share: \"" + text + "\" with " + (imagePath.empty() ? "no picture" : imagePath));
}

void DesktopPhone::OpenUrl(const std::string& url) {
    // Only web and mail addresses: anything else (a file, a program) is not this game's to open.
    const bool allowed =
        url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed || url.find_first_of("\r\n") != std::string::npos) {
        log_.Write("open url: refused \"" + url + "\", not a web or mail address");
        return;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        log_.Write("open url: cannot start xdg-open for " + url);
        return;
    }
    // Kept so that Update can collect the exit status; without that the finished child stays a
    // zombie.
    openers_.push_back(pid);
    log_.Write("open url: " + url);
}

// Hands the link over once: a second call gets an empty string until Arrive brings another.
std::string DesktopPhone::TakeStartUrl() {
    return std::exchange(startUrl_, {});
}

void DesktopPhone::Arrive(const std::string& link) {
    // An empty link leaves a waiting one in place, and the window still comes forward.
    if (!link.empty()) {
        startUrl_ = link;
    }
    if (window_ != nullptr) {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
}

void DesktopPhone::ShowNotice(const std::string& text) {
    notice_ = text;
    noticeLeft_ = kNoticeSeconds;
}

void DesktopPhone::CancelAllNotifications() {
    log_.Write("reminders: all cancelled");
}

void DesktopPhone::ScheduleNotification(int secondsFromNow, const std::string& title,
                                        const std::string& message) {
    log_.Write("reminders: in " + std::to_string(secondsFromNow) + " s: " + title + ": " + message);
}

void DesktopPhone::MoveToBackground() {
    if (window_ != nullptr) {
        SDL_MinimizeWindow(window_);
    }
}

void DesktopPhone::Update(float seconds) {
    if (noticeLeft_ > 0) {
        noticeLeft_ -= seconds;
        if (noticeLeft_ <= 0) {
            notice_.clear();
        }
    }
    // waitpid gives 0 while the opener runs and its pid once it has ended, so finished ones leave
    // the list without blocking the frame.
    openers_.erase(std::remove_if(openers_.begin(), openers_.end(),
                                  [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }),
                   openers_.end());
}

DesktopConsoleAccount::DesktopConsoleAccount(DesktopPhone& phone) : phone_(phone) {
    const char* setting = std::getenv("KEL_CONSOLE_ACCOUNT");
    available_ = setting == nullptr || std::string_view(setting) != "fail";
}

void DesktopConsoleAccount::ShowError() {
    phone_.ShowNotice("No network account is available.\nOnline levels need one.");
}

void DesktopKeyboard::Open(const std::string& text) {
    text_ = text;
    status_ = Status::Visible;
    SDL_StartTextInput();
}

void DesktopKeyboard::Close() {
    // Done and Canceled survive a Close, so the outcome can still be read afterwards.
    if (status_ == Status::Visible) {
        status_ = Status::Closed;
    }
    SDL_StopTextInput();
}

void DesktopKeyboard::Backspace() {
    // Drops the last whole UTF-8 character.
    while (!text_.empty()) {
        const unsigned char c = static_cast<unsigned char>(text_.back());
        text_.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so the loop goes on to its lead byte:
        // for C3 A9 it drops A9, then C3, and stops.
        if ((c & 0xC0) != 0x80) {
            break;
        }
    }
}

void DesktopKeyboard::Submit() {
    status_ = Status::Done;
    SDL_StopTextInput();
}

void DesktopKeyboard::Cancel() {
    status_ = Status::Canceled;
    SDL_StopTextInput();
}

}  // namespace host
