#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "host/common/debug_log.h"
#include "host/common/disk_files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/save/container.h"
#include "shell/save/save_data.h"
#include "shell/save/scramble.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

/// Generation g, as every entry of the store holds it: the number and a body whose length varies
/// with it, so that a half-written file cannot pass for a whole one.
Bytes Generation(uint32_t g) {
    Bytes bytes(4 + (g * 7919u) % 5000u, static_cast<uint8_t>(g));
    for (int k = 0; k < 4; ++k) {
        bytes[k] = static_cast<uint8_t>(g >> (8 * k));
    }
    return bytes;
}

uint32_t GenerationOf(const SharedBytes& bytes) {
    uint32_t g = 0;
    for (int k = 0; k < 4 && bytes && bytes->size() >= 4; ++k) {
        g |= static_cast<uint32_t>((*bytes)[k]) << (8 * k);
    }
    return g;
}

/// The child: stores generation after generation in a real store on disk, each flushed to the
/// disk, and reports each one written down the pipe, until it is killed.
[[noreturn]] void WriteForever(const std::string& folder, uint32_t first, int report) {
    host::DebugLogFile log("", false);
    host::DiskFiles files(folder, &log);
    platform::Services services;
    services.files = &files;
    services.log = &log;
    platform::Scene scene(services, 1);
    auto& store = platform::SceneObject::Create("store")->Add<SaveData>();
    scene.Wire();
    scene.RunFrame(0.016f);
    for (uint32_t g = first;; ++g) {
        for (const char* name : {"profile", "levels", "Autosave"}) {
            store.SaveArray(name, Generation(g), SaveData::Storage::Permanent);
        }
        store.Flush();
        if (write(report, &g, sizeof g) != sizeof g) {
            _exit(1);
        }
    }
}

// The process that saves is killed at a few hundred random moments; the container left on disk
// always holds the generation last reported written or the one after it, whole.
TEST(SaveDataKill, AKilledWriterLeavesTheOldOrTheNewContainerWhole) {
    const fs::path folder = fs::temp_directory_path() / ("kelvarin-kill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(12345);
    uint32_t next = 1;
    constexpr int kKills = 300;
    int sawNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteForever(folder.string(), next, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        usleep(std::uniform_int_distribution<int>(0, 20000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        uint32_t written = next - 1, g = 0;
        while (read(pipeEnds[0], &g, sizeof g) == sizeof g) {
            written = g;
        }
        close(pipeEnds[0]);

        std::FILE* f = std::fopen((folder / SaveData::kFileName).c_str(), "rb");
        if (f == nullptr) {
            ASSERT_EQ(written, 0u) << "the container is gone after generation " << written;
            continue;
        }
        Bytes bytes;
        for (int c; (c = std::fgetc(f)) != EOF;) {
            bytes.push_back(static_cast<uint8_t>(c));
        }
        std::fclose(f);
        const container::ReadResult result = container::Read(bytes, kContainerScrambleValue);
        ASSERT_TRUE(result.complete) << "kill " << kill << ": " << result.fault;
        const uint32_t found = GenerationOf(result.permanent.at("profile"));
        ASSERT_TRUE(found == written || found == written + 1) << "found " << found << ", written " << written;
        for (const auto& [name, entry] : result.permanent) {
            EXPECT_EQ(*entry, Generation(found)) << name << " is whole and of the same generation";
        }
        sawNew += found == written + 1 ? 1 : 0;
        next = found + 1;
    }
    std::printf("%d kills, %d of them after a generation was on disk but not yet reported\n", kKills, sawNew);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace shell
