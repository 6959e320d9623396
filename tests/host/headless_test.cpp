/*
 * Exercises the host without a window or a network: stepped time, scripted input, files in memory,
 * preferences, remote settings, the command line and recorded HTTP requests. Tests set up input,
 * failures or replies first, then step or poll and look at the outcome. Most checks concern what
 * must stay unchanged when something fails, or which frame a result arrives on.
 */
#include <gtest/gtest.h>

#include "host/common/command_line.h"
#include "host/common/preferences_file.h"
#include "host/common/remote_settings_file.h"
#include "host/headless/headless_host.h"
#include "platform/device/input.h"

namespace host {
namespace {

using Op = MemoryFiles::Op;

/// Writes down what the input and the clock look like in each frame.
class Probe : public platform::Component {
    KEL_COMPONENT(Probe)
public:
    struct Seen {
        double time;
        bool mouse;
        glm::vec2 at;
        bool back;
    };
    // Belongs to the test, and must be set before the first frame because Update writes through it
    // unchecked.
    std::vector<Seen>* seen = nullptr;
    void Update() override {
        auto& input = *platform::Device().input;
        seen->push_back(
            {platform::Time().time, input.MouseButton(0), input.MousePosition(), input.BackKeyDown()});
    }
};

TEST(HeadlessHost, TheSteppedClockAndScriptedInputReachComponents) {
    HeadlessHost host;
    std::vector<Probe::Seen> seen;
    platform::SceneObject::Create("probe")->Add<Probe>().seen = &seen;
    host.input.Tap(2, {10, 20});
    // The drag starts at frame 4 and covers 30 units in 3 frames, so x is 20 at frame 6 and 30 at
    // frame 7. The button is up at frame 8 with the position kept. Entry n of seen belongs to
    // frame n + 1.
    host.input.Drag(4, {0, 0}, {30, 0}, 3);
    host.input.Key(3, platform::Key::Escape);
    host.Step(9, 0.05f);
    ASSERT_EQ(seen.size(), 9u);
    // Nine steps of 0.05 seconds make 0.45.
    EXPECT_NEAR(seen[8].time, 0.45, 1e-6);
    EXPECT_FALSE(seen[0].mouse);
    EXPECT_TRUE(seen[1].mouse);  // frame 2
    EXPECT_EQ(seen[1].at, glm::vec2(10, 20));
    EXPECT_FALSE(seen[2].mouse);
    // The key was scripted for frame 3 and counts as pressed down in that frame alone, not in the
    // next.
    EXPECT_TRUE(seen[2].back);
    EXPECT_FALSE(seen[3].back);
    EXPECT_EQ(seen[5].at, glm::vec2(20, 0));  // two thirds of the way at frame 6
    EXPECT_TRUE(seen[6].mouse);
    EXPECT_FALSE(seen[7].mouse);
    EXPECT_EQ(seen[7].at, glm::vec2(30, 0));
}

TEST(MemoryFiles, FailOnDemandAndStoresStayOldOrNew) {
    MemoryFiles files;
    const std::vector<uint8_t> old{1, 2, 3}, fresh{4, 5, 6, 7};
    ASSERT_TRUE(files.WriteAtomically("save", old));
    // Each operation of an atomic write failing in turn leaves the old file whole.
    for (Op op : {Op::Open, Op::Write, Op::Sync, Op::Close, Op::Rename}) {
        // Makes the next operation of this kind fail. The failures are cleared at the end of each
        // round so that one does not carry over into the next.
        files.FailNth(op, 1);
        EXPECT_FALSE(files.WriteAtomically("save", fresh)) << int(op);
        EXPECT_EQ(files.Read("save"), old) << int(op);
        files.ClearFailures();
    }
    // A failing read gives an empty result and leaves the stored bytes alone, as the later steps
    // rely on them.
    files.FailAll(Op::Read);
    EXPECT_FALSE(files.Read("save"));
    files.FailAll(Op::Read, false);
    // Old and new contents exist side by side during an atomic write, so 3 + 4 = 7 bytes would be
    // needed where 5 are available. The size of -1 below lifts the limit.
    files.SetDiskSize(5);  // three bytes stored: a temporary of four does not fit
    EXPECT_FALSE(files.WriteAtomically("save", fresh));
    files.SetDiskSize(-1);
    EXPECT_TRUE(files.WriteAtomically("save", fresh));
    EXPECT_EQ(files.Read("save"), fresh);
    EXPECT_FALSE(files.Exists("save.tmp"));
    // Names that would leave the folder are refused.
    EXPECT_EQ(files.OpenForWriting("../escape"), nullptr);
    EXPECT_EQ(files.OpenForWriting("/etc/passwd"), nullptr);
    EXPECT_EQ(files.OpenForWriting("a/../../b"), nullptr);
}

TEST(Preferences, SurviveARoundTripThroughTheirFile) {
    MemoryFiles files;
    {
        FilePreferences p(files);
        p.SetInt("Group", -7);
        // The value contains an equals sign, a line break and a backslash, characters that a text
        // file of names and values could confuse with its own structure.
        p.SetString("StartURL", "kelvarin://x?a=b\nline two\\");
        p.Save();
    }
    FilePreferences p(files);
    EXPECT_EQ(p.GetInt("Group"), -7);
    EXPECT_EQ(p.GetString("StartURL"), "kelvarin://x?a=b\nline two\\");
    EXPECT_EQ(p.GetInt("StartURL", 3), 3);  // a text is not a number
    p.DeleteKey("StartURL");
    p.Save();
    // A new object reads the file again, so this shows that the deletion was saved and not just
    // made in memory.
    EXPECT_FALSE(FilePreferences(files).HasKey("StartURL"));
}

TEST(RemoteSettings, MalformedLinesAndValuesChangeNothing) {
    MemoryFiles files;
    files.Put(FileRemoteSettings::kFileName,
              "# advert settings\nlives = 3\n = 4\nnoequals\nratio=0.5 \nbad = 3x\n");
    MemoryLog log;
    FileRemoteSettings settings(files, &log);
    EXPECT_EQ(settings.GetInt("lives", 0), 3);
    EXPECT_FLOAT_EQ(settings.GetFloat("ratio", 0), 0.5f);
    EXPECT_EQ(settings.GetInt("bad", 9), 9);
    EXPECT_TRUE(log.Contains(":3:"));
    EXPECT_TRUE(log.Contains(":4:"));
    EXPECT_TRUE(log.Contains("bad"));
    int heard = 0;
    // Registering does not call the listener at once. The first Poll does, and the second has
    // nothing new to report.
    settings.OnUpdated([&] { ++heard; });
    EXPECT_EQ(heard, 0);  // on a later frame
    settings.Poll();
    settings.Poll();
    EXPECT_EQ(heard, 1);
}

TEST(CommandLine, ParsesTheGamesOptionsAndRefusesBadUsage) {
    auto parse = [](std::vector<const char*> args) {
        // The program name takes the first place, as it does in a real argument list, so the
        // options start at index 1.
        args.insert(args.begin(), "kelvarin");
        return ParseCommandLine(int(args.size()), args.data());
    };
    auto ok = parse({"--console", "--screen", "1280x720", "--data-dir=/tmp/d", "--server",
                     "http://127.0.0.1:1/Kelvarin/", "kelvarin://x?42"});
    // An exit code of -1 means that the program should go on. Help ends it with 0 and wrong usage
    // with 2. Values are accepted both after a space and after an equals sign.
    EXPECT_EQ(ok.exitCode, -1);
    EXPECT_TRUE(ok.options.console);
    EXPECT_EQ(ok.options.screenWidth, 1280);
    EXPECT_EQ(ok.options.screenHeight, 720);
    EXPECT_EQ(ok.options.dataDir, "/tmp/d");
    EXPECT_EQ(ok.options.link, "kelvarin://x?42");
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
    for (auto bad : std::vector<std::vector<const char*>>{{"--screen", "0x5"},
                                                          {"--screen", "wide"},
                                                          {"--screen"},
                                                          {"--frobnicate"},
                                                          {"a", "b"},
                                                          {"--server", "ftp://x"}}) {
        const CommandLine c = parse(bad);
        EXPECT_EQ(c.exitCode, 2) << bad[0];
        // The message for wrong usage has to fit on one line.
        EXPECT_EQ(c.message.find('\n'), std::string::npos);
    }
}

TEST(RecordingHttp, AnswersOnALaterFrameOrFails) {
    HeadlessHost host;
    // The responder builds the reply from the requested address, but the request is not done until
    // the host has taken a step.
    host.http.responder = [](const std::string& url, const platform::Http::Fields&) {
        return RecordingHttp::Reply{200, "<ok url=\"" + url + "\"/>", ""};
    };
    auto request = host.GetServices().http->Post("http://127.0.0.1/Kelvarin/GetLevel", {{"id", "a b"}});
    EXPECT_FALSE(request->Done());
    host.Step();
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), "");
    ASSERT_EQ(host.http.requests.size(), 1u);
    EXPECT_EQ(host.http.requests[0].fields[0].second, "a b");
    // From here on requests fail, yet the failure too is reported through a finished request with
    // an error text.
    host.http.failAll = true;
    auto failed = host.GetServices().http->Post("http://127.0.0.1/Kelvarin/GetLevel", {});
    host.Step();
    EXPECT_TRUE(failed->Done());
    EXPECT_FALSE(failed->Error().empty());
    // Escaping works on UTF-8 bytes, so é becomes the two bytes C3 and A9, and a space becomes %20
    // rather than a plus sign.
    EXPECT_EQ(platform::Http::Escape("a b&é"), "a%20b%26%C3%A9");
}

}  // namespace
}  // namespace host
