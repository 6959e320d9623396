/*
 * Stands in for the platform in tests: a device with a settable language and console flag, a log
 * that can be searched, and a FakeHost that ties both to an in-memory folder behind one
 * platform::Services.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "memory_files.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell::testing {

class FakeDevice final : public platform::DeviceInfo {
public:
    std::string systemLanguage = "English";
    bool console = false;

    int MaxTextureSize() const override { return 4096; }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::string DeviceId() const override { return "device-7"; }
    std::string PlatformName() const override { return "Linux"; }
    bool IsDebugBuild() const override { return false; }
    bool IsConsole() const override { return console; }
};

class RecordingLog final : public platform::Log {
public:
    void Write(const std::string& line) override {
        // Lines may come from a store's writer thread while the test searches them, so both sides
        // take the lock.
        std::lock_guard held(lock_);
        lines_.push_back(line);
    }
    bool Contains(const std::string& part) const {
        std::lock_guard held(lock_);
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

/// The device a store or profile runs on: an in-memory data folder, a device and a log.
struct FakeHost {
    FakeHost() {
        // Services points into this same object. The mutexes in files and log keep FakeHost from
        // being copied or moved, so the pointers stay right.
        services.files = &files;
        services.device = &device;
        services.log = &log;
    }
    MemoryFiles files;
    FakeDevice device;
    RecordingLog log;
    platform::Services services;
};

}  // namespace shell::testing
