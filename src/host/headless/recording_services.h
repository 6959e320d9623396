#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/http.h"
#include "platform/device/keyboard.h"
#include "platform/device/phone.h"

namespace host {

class CurlHttp;

/// The phone's services, writing down every call.
class RecordingPhone final : public platform::PhoneServices {
public:
    struct Share {
        std::string text, imagePath;
    };
    struct Notification {
        int secondsFromNow;
        std::string title, message;
    };
    std::vector<Share> shares;
    std::vector<std::string> openedUrls;
    std::vector<Notification> notifications;  ///< the ones scheduled now
    int notificationsCancelled = 0;
    int movedToBackground = 0;
    int reviewsRequested = 0;
    bool userMusicPlaying = false;
    bool reviewAvailable = false;
    /// The link the game was opened with, or that arrives later (`Arrive`).
    std::string startUrl;

    void Share(const std::string& text, const std::string& imagePath) override {
        shares.push_back({text, imagePath});
    }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string TakeStartUrl() override { return std::exchange(startUrl, {}); }
    void CancelAllNotifications() override {
        ++notificationsCancelled;
        notifications.clear();
    }
    void ScheduleNotification(int seconds, const std::string& title, const std::string& message) override {
        notifications.push_back({seconds, title, message});
    }
    void MoveToBackground() override { ++movedToBackground; }
    bool IsUserMusicPlaying() const override { return userMusicPlaying; }
    bool RequestReview() override {
        ++reviewsRequested;
        return reviewAvailable;
    }
};

/// Analytics events, kept in order.
class RecordingAnalytics final : public platform::Analytics {
public:
    struct Entry {
        std::string name;
        Fields fields;
    };
    std::vector<Entry> events;
    bool enabled = true;
    void SetEnabled(bool on) override { enabled = on; }
    void Event(const std::string& name, const Fields& fields) override {
        if (enabled) {
            events.push_back({name, fields});
        }
    }
    int Count(const std::string& name) const;
};

/// HTTP that writes down every request and answers it from a function, fails it on demand, or
/// passes it on to a real client (a level server on loopback).
class RecordingHttp final : public platform::Http {
public:
    struct Reply {
        int status = 200;
        std::string text;
        std::string error;  ///< non-empty: the request fails with it
    };
    using Responder = std::function<Reply(const std::string& url, const Fields& fields)>;
    struct Entry {
        std::string url;
        Fields fields;
    };
    std::vector<Entry> requests;
    /// Answers requests on the frame after they were made; without one, requests wait forever.
    Responder responder;
    /// Every request fails with a connection error.
    bool failAll = false;
    /// When set, requests go to this real client instead of the responder.
    CurlHttp* network = nullptr;

    std::shared_ptr<platform::HttpRequest> Post(const std::string& url, const Fields& fields) override;
    /// Called by the host each frame: answers what was asked before this frame.
    void Poll();

private:
    struct Pending;
    std::vector<std::shared_ptr<Pending>> pending_;
};

/// The text keyboard, typed into by a test.
class ScriptedKeyboard final : public platform::TextKeyboard {
public:
    int opened = 0;
    void Open(const std::string& text) override {
        ++opened;
        text_ = text;
        status_ = Status::Visible;
    }
    void Close() override {
        if (status_ == Status::Visible) {
            status_ = Status::Closed;
        }
    }
    Status GetStatus() const override { return status_; }
    const std::string& Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    /// What the player does with it.
    void Type(const std::string& text) { text_ += text; }
    void Submit() { status_ = Status::Done; }
    void Cancel() { status_ = Status::Canceled; }

private:
    Status status_ = Status::Closed;
    std::string text_;
};

/// The debug log in memory, optionally echoed to stderr.
class MemoryLog final : public platform::Log {
public:
    std::vector<std::string> lines;
    bool echo = false;
    void Write(const std::string& line) override;
    bool Contains(const std::string& part) const;
};

}  // namespace host
