/*
 * Checks the save store from its tables in memory down to the container file, over an in-memory
 * file system that can be made to fail. A change starts a count of frames, after which the tables
 * are handed to a writer thread as a snapshot, and the writer puts them on disk. Tests choose the
 * writer's period: asleep for an hour to look at the hand-over alone, or one millisecond to let
 * real writes happen. Tests with an eager writer wait by polling, since the write happens on
 * another thread.
 */
#include "shell/save/save_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fakes.h"
#include "platform/scene/scene_object.h"
#include "shell/save/scramble.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::MemoryFiles;
using Op = MemoryFiles::Op;

constexpr auto kAsleep = std::chrono::hours(1);  // a writer that only wakes when asked
// Short enough for the writer to pick up a snapshot almost at once. The moment is still not fixed,
// so a test must wait for the result.
constexpr auto kEager = 1ms;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string TextOf(const SharedBytes& data) {
    // Null, meaning no such entry, becomes a marker text, so a failed comparison prints it and
    // does not crash.
    return data ? std::string(data->begin(), data->end()) : "<none>";
}

// Polls until the condition holds; false after a few seconds.
template <class F>
bool WaitUntil(F condition) {
    // The steady clock cannot jump when the system time is set, so the limit of five seconds
    // holds.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class SaveDataTest : public ::testing::Test {
protected:
    // Files the store should find must be put in place before this call, because the first frame
    // loads them. The period as well is set before that frame.
    void StartStore(std::chrono::milliseconds period) {
        scene = std::make_unique<platform::Scene>(host.services, 1);
        store = &platform::SceneObject::Create("controller")->Add<SaveData>();
        store->writerPeriod = period;
        scene->Wire();
        Frames(1);  // starts the store, which loads
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene->RunFrame(1.0f / 60);
        }
    }
    void PutContainer(const char* name, const SaveTable& permanent,
                      uint32_t value = kContainerScrambleValue) {
        // The second table, for temporary entries, is left empty. The scramble value can be chosen
        // because the older file uses a different one.
        host.files.Put(name, container::Write(permanent, {}, value));
    }
    // The container on disk, which must read whole.
    SaveTable OnDisk() {
        const auto file = host.files.Get(SaveData::kFileName);
        if (!file) {
            // No file at all counts as an empty table, so tests can poll before the first write
            // has happened.
            return {};
        }
        container::ReadResult read = container::Read(*file, kContainerScrambleValue);
        EXPECT_TRUE(read.complete) << read.fault;
        return read.permanent;
    }
    std::string OnDisk(const std::string& name) {
        // A copy of its own, which keeps the entry alive while its text is taken.
        SaveTable table = OnDisk();
        return table.contains(name) ? TextOf(table.at(name)) : "<none>";
    }

    // Declared before the scene and so destroyed after it. The store still writes to these files
    // while it is being destroyed.
    testing::FakeHost host;
    std::unique_ptr<platform::Scene> scene;
    SaveData* store = nullptr;
};

TEST_F(SaveDataTest, TablesAnswerByNameTemporaryFirst) {
    StartStore(kAsleep);
    store->SaveArray("doc", BytesOf("kept"), SaveData::Storage::Permanent);
    EXPECT_EQ(TextOf(store->LoadData("doc")), "kept");
    store->SaveArray("doc", BytesOf("scratch"), SaveData::Storage::Temporary);
    EXPECT_EQ(TextOf(store->LoadData("doc")), "scratch");
    EXPECT_TRUE(store->FileExists("doc"));
    EXPECT_FALSE(store->FileExists("Doc")) << "names are compared exactly";

    store->CopyFile("doc", "copy");
    store->MoveFile("copy", "moved");
    // A move takes the entry out from under its old name, while the copy before it left "doc" in
    // place.
    EXPECT_FALSE(store->FileExists("copy"));
    EXPECT_EQ(TextOf(store->LoadData("moved")), "scratch");
    store->MoveFile("moved", "alone", SaveData::Storage::Permanent);
    // Removes the name from both tables. If only the temporary entry went, the permanent "kept"
    // would show through again.
    store->DeleteFile("doc");
    EXPECT_FALSE(store->FileExists("doc"));
    EXPECT_EQ(TextOf(store->LoadData("alone")), "scratch");
    EXPECT_EQ(store->LoadData("missing"), nullptr);
}

TEST_F(SaveDataTest, DocumentsComeBackThroughTheirZeroTail) {
    StartStore(kAsleep);
    platform::XmlDocument doc;
    doc.CreateRoot("saves").SetAttribute("music", "false");
    store->SaveXML("campaign.xml", doc, SaveData::Storage::Permanent);
    // The stored bytes run on after the markup with zeros, so LoadXml has to ignore that tail; the
    // check makes sure there is one to ignore.
    ASSERT_EQ(store->LoadData("campaign.xml")->back(), 0) << "stored with the rest of its buffer";
    auto loaded = store->LoadXml("campaign.xml");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Root().Attribute("music"), "false");

    store->SaveArray("broken", BytesOf("<saves"), SaveData::Storage::Permanent);
    EXPECT_FALSE(store->LoadXml("broken"));
    EXPECT_FALSE(store->LoadXml("missing"));
}

TEST_F(SaveDataTest, HandsOverOnTheSixthFrameAfterAChange) {
    StartStore(kAsleep);
    store->DeleteFile("never stored");  // a change all the same
    Frames(5);
    EXPECT_FALSE(store->IsSaving());
    Frames(1);
    // The sleeping writer does not take the snapshot, so the flag stays set long enough to be
    // checked.
    EXPECT_TRUE(store->IsSaving());
}

TEST_F(SaveDataTest, ChangesDuringTheCountJoinTheSameSnapshot) {
    StartStore(kAsleep);
    store->SaveArray("a", BytesOf("1"), SaveData::Storage::Permanent);
    Frames(3);
    store->SaveArray("b", BytesOf("2"), SaveData::Storage::Permanent);
    // Three frames and two make five since the first change. The sixth hands over both entries
    // together.
    Frames(2);
    EXPECT_FALSE(store->IsSaving()) << "the second change does not restart the count";
    Frames(1);
    EXPECT_TRUE(store->IsSaving());
    store->Flush();
    // A container is put in place by a rename, so one rename means that both changes went out in
    // one write.
    EXPECT_EQ(host.files.Calls(Op::Rename), 1);
    EXPECT_EQ(OnDisk("a"), "1");
    EXPECT_EQ(OnDisk("b"), "2");
}

TEST_F(SaveDataTest, FramesWithASnapshotPendingDoNotCount) {
    // Holds the writer at its first open until released.
    std::mutex lock;
    std::condition_variable changed;
    bool holding = true;
    bool entered = false;
    // Runs on the writer's thread at each open. It reports that the writer has arrived and then
    // blocks until the test clears the flag; later opens pass straight through. It is installed
    // before the store starts, so the first write cannot slip past it.
    host.files.SetBeforeCall([&](Op op) {
        if (op != Op::Open) {
            return;
        }
        std::unique_lock held(lock);
        entered = true;
        changed.notify_all();
        changed.wait(held, [&] { return !holding; });
    });
    StartStore(kEager);
    store->SaveArray("a", BytesOf("1"), SaveData::Storage::Permanent);
    Frames(6);
    {
        std::unique_lock held(lock);
        // Only once the writer is inside its open is the first snapshot certain to be in progress
        // when the next change is made.
        ASSERT_TRUE(changed.wait_for(held, 5s, [&] { return entered; }));
    }
    store->SaveArray("a", BytesOf("2"), SaveData::Storage::Permanent);
    Frames(10);  // the write is still in progress: none of these count
    {
        std::lock_guard held(lock);
        holding = false;
    }
    changed.notify_all();
    // From here on frames count again. Had the ten frames counted, the second snapshot would be
    // handed over too early for the checks below.
    ASSERT_TRUE(WaitUntil([&] { return !store->IsSaving(); }));
    EXPECT_EQ(OnDisk("a"), "1");
    Frames(5);
    EXPECT_FALSE(store->IsSaving());
    Frames(1);
    ASSERT_TRUE(WaitUntil([&] { return OnDisk("a") == "2"; }));
}

TEST_F(SaveDataTest, WritingThePendingSnapshotWritesThatSnapshotAlone) {
    StartStore(kAsleep);
    store->WritePending();
    EXPECT_EQ(host.files.Calls(Op::Rename), 0) << "nothing handed over, nothing written";
    store->SaveArray("a", BytesOf("1"), SaveData::Storage::Permanent);
    Frames(SaveData::kFramesToSave);
    // The snapshot was taken at the hand-over, so this change reaches the tables but not the data
    // waiting to be written.
    store->SaveArray("a", BytesOf("2"), SaveData::Storage::Permanent);
    store->WritePending();
    EXPECT_FALSE(store->IsSaving());
    EXPECT_EQ(OnDisk("a"), "1") << "the later change waits for its own hand-over";
}

TEST_F(SaveDataTest, QuittingAndDestroyingWriteWhatIsPendingAtOnce) {
    StartStore(kAsleep);
    store->SaveArray("a", BytesOf("1"), SaveData::Storage::Permanent);
    // One frame is too few for a hand-over, so the quit itself must take the snapshot and write it
    // before returning.
    Frames(1);
    scene->SendApplicationQuit();
    EXPECT_EQ(OnDisk("a"), "1");

    store->SaveArray("a", BytesOf("2"), SaveData::Storage::Permanent);
    // No frame has run since the change: destroying the store has to write it as well.
    scene.reset();
    EXPECT_EQ(OnDisk("a"), "2");
}

TEST_F(SaveDataTest, PausingHandsOverAndWritesWithoutWaitingForTheSleep) {
    StartStore(kAsleep);
    store->SaveArray("a", BytesOf("1"), SaveData::Storage::Permanent);
    scene->SendApplicationPause(true);
    // The woken writer may finish before this line runs, so either state is accepted. The flag is
    // read first: if it is already clear, the file must hold the new value.
    EXPECT_TRUE(store->IsSaving() || OnDisk("a") == "1") << "handed over without a frame";
    EXPECT_TRUE(WaitUntil([&] { return OnDisk("a") == "1"; }));
}

// One way for a write to fail: the name shown for the test and the step that prepares the file
// system.
struct Failure {
    const char* what;
    std::function<void(MemoryFiles&)> arm;
};

// GoogleTest finds this by argument lookup and prints the name in place of the object's bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.what;
}

class FailedWriteTest : public SaveDataTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedWriteTest, KeepsTheOldContainerAndTheNextPassWritesTheNew) {
    PutContainer(SaveData::kFileName, {{"doc", std::make_shared<const Bytes>(BytesOf("old"))}});
    StartStore(kEager);
    ASSERT_EQ(TextOf(store->LoadData("doc")), "old");

    GetParam().arm(host.files);
    store->SaveArray("doc", BytesOf("new"), SaveData::Storage::Permanent);
    Frames(6);
    // A failed write also ends the saving state. Only then is it certain that the attempt is over
    // and the old file can be compared.
    ASSERT_TRUE(WaitUntil([&] { return !store->IsSaving(); }));
    EXPECT_EQ(OnDisk("doc"), "old");
    // The other failures strike one call, but a full disk stays full until it is given room again.
    // For those cases this line changes nothing.
    host.files.SetFreeSpace(std::nullopt);

    Frames(6);  // no further change: the failure itself brings the tables back
    EXPECT_TRUE(WaitUntil([&] { return OnDisk("doc") == "new"; }));
    EXPECT_TRUE(host.log.Contains("Could not write"));
}

// Covers the steps of replacing a file in turn, from opening it to the rename. The names become
// part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachOperation, FailedWriteTest,
                         ::testing::Values(Failure{"open", [](MemoryFiles& f) { f.FailNext(Op::Open); }},
                                           Failure{"write", [](MemoryFiles& f) { f.FailNext(Op::Write); }},
                                           Failure{"sync", [](MemoryFiles& f) { f.FailNext(Op::Sync); }},
                                           Failure{"close", [](MemoryFiles& f) { f.FailNext(Op::Close); }},
                                           Failure{"rename", [](MemoryFiles& f) { f.FailNext(Op::Rename); }},
                                           Failure{"full_disk",
                                                   [](MemoryFiles& f) { f.SetFreeSpace(1000); }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveDataTest, TheOlderFileIsMigratedAndDeletedOnlyAfterAWriteWorks) {
    // The older file is scrambled with a value derived from the device's identifier, so it must be
    // written with the same device the store will ask.
    const uint32_t legacyValue = LegacyScrambleValue(host.device.DeviceId());
    PutContainer(SaveData::kLegacyFileName,
                 {{"campaign.xml", std::make_shared<const Bytes>(BytesOf("legacy"))}}, legacyValue);
    PutContainer(SaveData::kFileName, {{"other", std::make_shared<const Bytes>(BytesOf("ignored"))}});
    // Loading makes no such open call, so the failure waits for the first write.
    host.files.FailNext(Op::Open);
    StartStore(kEager);
    EXPECT_EQ(TextOf(store->LoadData("campaign.xml")), "legacy");
    EXPECT_FALSE(store->FileExists("other")) << "with both files, only the older one is read";

    Frames(5);  // the load itself was a change; its frame counted
    // Both halves are needed: before the hand-over nothing is being saved either, and the count of
    // opens shows that a write was really tried.
    ASSERT_TRUE(WaitUntil([&] { return host.files.Calls(Op::Open) == 1 && !store->IsSaving(); }));
    EXPECT_TRUE(host.files.Get(SaveData::kLegacyFileName)) << "kept while nothing else holds its entries";

    // The failed write counts as a change again, so six frames bring a second attempt. The older
    // file goes only after that one has succeeded.
    Frames(6);
    ASSERT_TRUE(WaitUntil([&] { return !host.files.Get(SaveData::kLegacyFileName); }));
    EXPECT_EQ(OnDisk("campaign.xml"), "legacy");
    EXPECT_FALSE(OnDisk().contains("other"));
}

TEST_F(SaveDataTest, ADamagedContainerKeepsTheEntriesBeforeTheFaultAndIsReplaced) {
    Bytes file = container::Write({{"a", std::make_shared<const Bytes>(BytesOf("1"))},
                                   {"b", std::make_shared<const Bytes>(BytesOf("2"))}},
                                  {}, kContainerScrambleValue);
    // Cuts the file off after the first entry is whole, so reading finds "a" and then runs out in
    // "b".
    file.resize(22);  // into the second entry
    host.files.Put(SaveData::kFileName, file);
    StartStore(kAsleep);
    EXPECT_EQ(TextOf(store->LoadData("a")), "1");
    EXPECT_FALSE(store->FileExists("b"));
    EXPECT_TRUE(host.log.Contains("damaged"));

    store->SaveArray("c", BytesOf("3"), SaveData::Storage::Permanent);
    // Writes at once, without waiting for frames or for the sleeping writer. OnDisk also checks
    // that the new file reads whole, so the damage is not carried over.
    store->Flush();
    EXPECT_EQ(OnDisk("a"), "1");
    EXPECT_EQ(OnDisk("c"), "3");
}

}  // namespace
}  // namespace shell
