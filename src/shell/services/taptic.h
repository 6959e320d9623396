#pragma once

namespace shell {

/// The game's haptic requests, passed to the device's haptics (which most devices ignore): soap
/// moves, teleports, colour walls, dust and the secret as impacts, deleting a level and leaving
/// the editor as notifications, editor taps as selections, restarts as `Retry`.
class Taptic {
public:
    enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
    enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };

    Taptic() = delete;

    static void Notification(NotificationFeedback feedback);
    static void Impact(ImpactFeedback feedback);
    static void Selection();
    static void Retry();
    /// No device of this platform offers the phone's taptic engine.
    static bool IsSupported() { return false; }
};

}  // namespace shell
