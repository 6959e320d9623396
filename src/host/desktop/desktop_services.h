#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/keyboard.h"
#include "platform/device/phone.h"

struct SDL_Window;

namespace host {

/// The phone's services on the desktop: sharing copies the text to the clipboard and shows a
/// notice, links open with the desktop's opener (never through a shell), reminders go to the log,
/// and links handed over by a second start arrive through `Arrive`.
class DesktopPhone final : public platform::PhoneServices {
public:
    DesktopPhone(platform::Log& log, std::string startUrl) : log_(log), startUrl_(std::move(startUrl)) {}
    ~DesktopPhone() override;
    void SetWindow(SDL_Window* window) { window_ = window; }

    void Share(const std::string& text, const std::string& imagePath) override;
    void OpenUrl(const std::string& url) override;
    std::string TakeStartUrl() override;
    void CancelAllNotifications() override;
    void ScheduleNotification(int secondsFromNow, const std::string& title,
                              const std::string& message) override;
    void MoveToBackground() override;
    bool IsUserMusicPlaying() const override { return false; }
    bool RequestReview() override { return false; }

    /// A link from a second start of the game.
    void Arrive(const std::string& link);
    /// Shows a short notice over the picture's bottom for a few seconds.
    void ShowNotice(const std::string& text);
    /// The notice to show now, and for how many more seconds; empty when none.
    const std::string& Notice() const { return notice_; }
    /// Counts the notice down and reaps finished openers; once a frame.
    void Update(float seconds);

private:
    platform::Log& log_;
    SDL_Window* window_ = nullptr;
    std::string startUrl_;
    std::string notice_;
    float noticeLeft_ = 0;
    std::vector<pid_t> openers_;
};

/// The console's account check on the desktop: it succeeds unless the environment variable
/// `KEL_CONSOLE_ACCOUNT` says "fail", and its error display is the host's notice.
class DesktopConsoleAccount final : public platform::ConsoleAccount {
public:
    explicit DesktopConsoleAccount(DesktopPhone& phone);
    bool EnsureNetworkServiceAccount() override { return available_; }
    std::string AccountId() const override { return available_ ? "local-player" : ""; }
    void ShowError() override;

private:
    DesktopPhone& phone_;
    bool available_ = true;
};

/// The real keyboard and input method as the text keyboard. While it is open the host gives it
/// the typed text and the editing keys, and keys reach nothing else.
class DesktopKeyboard final : public platform::TextKeyboard {
public:
    void Open(const std::string& text) override;
    void Close() override;
    Status GetStatus() const override { return status_; }
    const std::string& Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

    bool Capturing() const { return status_ == Status::Visible; }
    void Typed(const std::string& text) { text_ += text; }
    void Backspace();
    void Submit();
    void Cancel();

private:
    Status status_ = Status::Closed;
    std::string text_;
};

}  // namespace host
