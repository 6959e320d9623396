#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The services of the phone the game asks for: sharing, links, reminders, the background.
class PhoneServices {
public:
    virtual ~PhoneServices() = default;
    /// Offers a text with a picture file (a path in the data folder; empty for none) to other apps.
    virtual void Share(const std::string& text, const std::string& imagePath) = 0;
    /// Opens a web, mail or store address with the system's opener.
    virtual void OpenUrl(const std::string& url) = 0;
    /// The link the game was opened with, or that reached it since it last asked; empty for none.
    virtual std::string TakeStartUrl() = 0;
    virtual void CancelAllNotifications() = 0;
    /// A reminder `secondsFromNow` ahead, with a title and a message.
    virtual void ScheduleNotification(int secondsFromNow, const std::string& title,
                                      const std::string& message) = 0;
    virtual void MoveToBackground() = 0;
    /// Whether the user's own music is playing; the game then keeps its music quiet.
    virtual bool IsUserMusicPlaying() const = 0;
    /// Asks the store for a rating prompt; false when the store has none.
    virtual bool RequestReview() = 0;
};

/// Counts what players do. A debug build switches it off.
class Analytics {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    virtual ~Analytics() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Event(const std::string& name, const Fields& fields) = 0;
};

/// Settings that the publisher may change without an update: named numbers, switches and texts.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;
    virtual bool Has(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    /// Called on a later frame each time new settings have arrived.
    virtual void OnUpdated(std::function<void()> callback) = 0;
};

/// The console's network-service account check.
class ConsoleAccount {
public:
    virtual ~ConsoleAccount() = default;
    /// Makes the current user's network-service account available; true on success.
    virtual bool EnsureNetworkServiceAccount() = 0;
    virtual std::string AccountId() const = 0;
    /// Shows the platform's error display for the last failed check.
    virtual void ShowError() = 0;
};

}  // namespace platform
