#pragma once

#include <string>

namespace platform {

/// Facts about the device the game runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual int MaxTextureSize() const = 0;
    /// The system language as an English name ("English", "German", "ChineseSimplified", ...);
    /// empty or another name when it is none the game knows.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string DeviceId() const = 0;
    /// The operating system's name as the platform layer gives it ("Linux", "Android", ...).
    virtual std::string PlatformName() const = 0;
    virtual bool IsDebugBuild() const = 0;
    /// True for the controller edition.
    virtual bool IsConsole() const = 0;
};

/// Short vibrations; most devices ignore them.
class Haptics {
public:
    enum class Kind { Move, WallHit, Warning, Restart };
    virtual ~Haptics() = default;
    virtual void Play(Kind kind, float strength) = 0;
};

/// The debug log. Nothing depends on what it says.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(const std::string& line) = 0;
};

}  // namespace platform
