/*
 * Keeps named byte arrays in a permanent and a temporary table and writes both as one container
 * file from a background thread. Start finds the device's files, loads the tables and only then
 * starts the writer. Update later copies changed tables into a snapshot under `thisLock` and sets
 * `saving`; WriterLoop writes the snapshot without the lock and clears `saving`. Until then the
 * snapshot belongs to the writer, so no other hand-over may begin. Pausing, quitting and
 * destruction cut the waiting short.
 */
#include "shell/save/save_data.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/save/file_utils.h"
#include "shell/save/scramble.h"

namespace shell {

namespace {

// A document is stored with the rest of the growable buffer it was written into, which starts at
// this size and doubles.
constexpr size_t kDocumentBufferSize = 256;
// Quitting waits for the write in progress, then for one of what is left, and gives a failed write
// one more try.
constexpr int kFlushRounds = 3;

}  // namespace

// Only the component base and the writer's period are copied; the tables and the thread are not,
// so the copy needs its own Start.
SaveData::SaveData(const SaveData& other) : platform::Component(other), writerPeriod(other.writerPeriod) {}

// Destroying a std::thread that is still joinable ends the program, so the writer is joined here
// if OnDestroy has not done it.
SaveData::~SaveData() {
    StopWriter();
}

// Null for a value outside the enum; the callers then change nothing.
SaveTable* SaveData::TableOf(Storage storage) {
    switch (storage) {
        case Storage::Permanent:
            return &permanentFiles;
        case Storage::Temporary:
            return &tempFiles;
    }
    return nullptr;
}

void SaveData::SaveArray(const std::string& filename, Bytes array, Storage storage) {
    SaveTable* table = TableOf(storage);
    if (table == nullptr) {
        return;
    }
    // Puts a new array in place rather than editing the old one, which a snapshot may still share.
    table->insert_or_assign(filename, std::make_shared<const Bytes>(std::move(array)));
    MarkChanged();
}

void SaveData::SaveXML(const std::string& filename, const platform::XmlDocument& doc, Storage storage) {
    const std::string text = doc.ToString();
    size_t capacity = kDocumentBufferSize;
    // A text of 300 bytes is stored in 512, the rest zeros; one of exactly 256 gets no zero at
    // all.
    while (capacity < text.size()) {
        capacity *= 2;
    }
    Bytes buffer(capacity, 0);
    std::memcpy(buffer.data(), text.data(), text.size());
    SaveArray(filename, std::move(buffer), storage);
}

// A temporary entry hides a permanent one of the same name.
SharedBytes SaveData::LoadData(const std::string& filename) const {
    if (auto it = tempFiles.find(filename); it != tempFiles.end()) {
        return it->second;
    }
    if (auto it = permanentFiles.find(filename); it != permanentFiles.end()) {
        return it->second;
    }
    return nullptr;
}

std::optional<platform::XmlDocument> SaveData::LoadXml(const std::string& filename) const {
    SharedBytes data = LoadData(filename);
    if (!data) {
        return std::nullopt;
    }
    // Cuts off the padding from SaveXML. Without a zero, the whole array is the text.
    const auto end = std::find(data->begin(), data->end(), uint8_t{0});
    const std::string_view text(reinterpret_cast<const char*>(data->data()),
                                static_cast<size_t>(end - data->begin()));
    platform::XmlDocument doc;
    if (!doc.Parse(text) || !doc.Root()) {
        return std::nullopt;
    }
    return doc;
}

bool SaveData::FileExists(const std::string& filename) const {
    return permanentFiles.contains(filename) || tempFiles.contains(filename);
}

void SaveData::DeleteFile(const std::string& filename) {
    permanentFiles.erase(filename);
    tempFiles.erase(filename);
    MarkChanged();
}

void SaveData::Save() {
    MarkChanged();
}

// Renames within each table separately: a name held by both is moved in both, and an entry already
// at the destination in that table is replaced.
void SaveData::MoveFile(const std::string& source, const std::string& destination) {
    if (source == destination) {
        return;
    }
    for (SaveTable* table : {&permanentFiles, &tempFiles}) {
        if (auto it = table->find(source); it != table->end()) {
            SharedBytes data = std::move(it->second);
            table->erase(it);
            table->insert_or_assign(destination, std::move(data));
            MarkChanged();
        }
    }
}

void SaveData::MoveFile(const std::string& source, const std::string& destination, Storage storage) {
    SaveTable* target = TableOf(storage);
    if (target == nullptr) {
        return;
    }
    // Searches in the order LoadData uses and moves only the first match; a permanent entry of the
    // same name stays.
    for (SaveTable* table : {&tempFiles, &permanentFiles}) {
        if (auto it = table->find(source); it != table->end()) {
            SharedBytes data = std::move(it->second);
            // Erasing comes before inserting: with the same name and table, the other order would
            // delete the entry just stored.
            table->erase(it);
            target->insert_or_assign(destination, std::move(data));
            MarkChanged();
            return;
        }
    }
}

void SaveData::CopyFile(const std::string& source, const std::string& destination) {
    for (SaveTable* table : {&permanentFiles, &tempFiles}) {
        if (auto it = table->find(source); it != table->end()) {
            // Both names share one array; no bytes are copied.
            SharedBytes data = it->second;
            table->insert_or_assign(destination, std::move(data));
            MarkChanged();
        }
    }
}

std::string SaveData::FilePath() {
    return FileUtils::DataPath() + "/" + kFileName;
}

std::string SaveData::FilePathPre() {
    return FileUtils::DataPath() + "/" + kLegacyFileName;
}

std::optional<Bytes> SaveData::LoadFromFile() const {
    if (files == nullptr || !files->Exists(kFileName)) {
        return std::nullopt;
    }
    return files->Read(kFileName);
}

bool SaveData::WriteToFile(const Bytes& data) {
    return files != nullptr && files->WriteAtomically(kFileName, data);
}

// Fills the tables from the legacy file if it can be read, even when the current one exists too,
// and otherwise from the current one. With neither, the tables stay empty.
void SaveData::Load() {
    permanentFiles.clear();
    tempFiles.clear();
    if (files == nullptr) {
        platform::DebugLog("No data folder: progress will not be kept");
        return;
    }
    std::optional<Bytes> bytes;
    uint32_t scrambleValue = kContainerScrambleValue;
    bool legacy = false;
    if (files->Exists(kLegacyFileName)) {
        bytes = files->Read(kLegacyFileName);
        if (bytes) {
            legacy = true;
            const platform::DeviceInfo* device = platform::Device().device;
            // The legacy value depends on the device's id, while the current container uses a
            // constant.
            scrambleValue = LegacyScrambleValue(device != nullptr ? device->DeviceId() : std::string());
        } else {
            platform::DebugLog("Could not read {0}", kLegacyFileName);
        }
    }
    if (!legacy && files->Exists(kFileName)) {
        bytes = files->Read(kFileName);
        if (!bytes) {
            platform::DebugLog("Could not read {0}", kFileName);
        }
    }
    if (!bytes) {
        return;
    }
    container::ReadResult read = container::Read(*bytes, scrambleValue);
    if (!read.complete) {
        platform::DebugLog("Saved data is damaged ({0}); kept the {1} entries before the fault", read.fault,
                           read.permanent.size() + read.temporary.size());
    }
    permanentFiles = std::move(read.permanent);
    tempFiles = std::move(read.temporary);
    if (legacy) {
        // Written anew as the current container; the old file goes once that has worked.
        MarkChanged();
        std::lock_guard held(thisLock);
        deleteLegacyAfterWrite = true;
    }
}

void SaveData::Start() {
    files = platform::Device().files;
    Load();
    loaded = true;
    // Last, because Load and the assignment of `files` take no lock against the writer.
    saveThread = std::thread(&SaveData::WriterLoop, this);
}

// The caller must hold `thisLock` and have seen `saving` false: the writer reads these snapshot
// tables without the lock.
void SaveData::HandOverLocked() {
    // Shallow copies: the arrays are shared, never changed in place.
    savingPermanentFiles = permanentFiles;
    savingTempFiles = tempFiles;
    needToSave = false;
    nFramesToSave = 0;
    handOverAtOnce = false;
    saving = true;
}

// Needs `thisLock`. Clearing the flag makes sure that one failed write is reported once.
bool SaveData::TakeWriteFailureLocked() {
    if (!writeFailed) {
        return false;
    }
    // Nothing changed since, but the disk still holds older data: hand the tables over again.
    writeFailed = false;
    needToSave = true;
    return true;
}

// Called after the lock is released, so that logging does not hold up the writer.
void SaveData::ReportWriteFailure() {
    platform::DebugLog("Could not write {0}; the old file is kept and the write will be tried again",
                       FilePath());
}

void SaveData::Update() {
    bool failed = false;
    {
        std::lock_guard held(thisLock);
        failed = TakeWriteFailureLocked();
        // Counts only frames in which a change is waiting and no write is running, so changes made
        // close together share one write.
        if (needToSave && !saving && (handOverAtOnce || ++nFramesToSave >= kFramesToSave)) {
            HandOverLocked();
        }
    }
    if (failed) {
        ReportWriteFailure();
    }
}

bool SaveData::IsSaving() const {
    std::lock_guard held(thisLock);
    return saving;
}

// Blocks until the tables are written or the rounds are used up. With a change waiting and the
// writer idle, round 0 passes at once and hands over, round 1 waits for the write, and after a
// failure round 2 waits for the second try.
void SaveData::Flush() {
    if (!saveThread.joinable()) {
        return;
    }
    int failures = 0;
    {
        std::unique_lock held(thisLock);
        for (int round = 0;; ++round) {
            // Set again in each round, because the writer clears it whenever it wakes.
            urgent = true;
            wake.notify_one();
            written.wait(held, [this] { return !saving; });
            failures += TakeWriteFailureLocked() ? 1 : 0;
            if (!needToSave || round + 1 >= kFlushRounds) {
                break;
            }
            HandOverLocked();
        }
    }
    for (int i = 0; i < failures; ++i) {
        ReportWriteFailure();
    }
}

// Waits only for a snapshot already handed over; newer changes stay in the tables. A failure stays
// flagged for the next Update or Flush.
void SaveData::WritePending() {
    if (!saveThread.joinable()) {
        return;
    }
    std::unique_lock held(thisLock);
    if (!saving) {
        return;
    }
    urgent = true;
    wake.notify_one();
    written.wait(held, [this] { return !saving; });
}

// Does not wait for the write, unlike Flush.
void SaveData::OnApplicationPause(bool paused) {
    if (!paused || !saveThread.joinable()) {
        return;
    }
    std::lock_guard held(thisLock);
    if (needToSave) {
        // The snapshot in use must not be overwritten, so the hand-over is left to Update.
        if (saving) {
            handOverAtOnce = true;  // the first frame after the write in progress
        } else {
            HandOverLocked();
        }
    }
    // The application may not come back: write now rather than after the writer's sleep.
    urgent = true;
    wake.notify_one();
}

void SaveData::OnApplicationQuit() {
    Flush();
}

void SaveData::OnDestroy() {
    if (loaded) {
        // Must come before StopWriter, since it needs a running writer to finish its waits.
        Flush();
    }
    StopWriter();
}

// Can be called twice: after the join the thread is no longer joinable.
void SaveData::StopWriter() {
    if (!saveThread.joinable()) {
        return;
    }
    {
        std::lock_guard held(thisLock);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        finish = true;
    }
    wake.notify_one();
    saveThread.join();
}

void SaveData::WriterLoop() {
    std::unique_lock held(thisLock);
    for (;;) {
        // Returns at once if a flag was set before the wait began, so a notification sent during a
        // write is not lost. Otherwise it wakes when the period ends.
        wake.wait_for(held, writerPeriod, [this] { return finish || urgent; });
        urgent = false;
        if (saving) {
            // Released for the slow part, so that Update can go on without waiting for the disk.
            held.unlock();
            // The snapshot is the writer's while `saving` is set; the main thread waits for it.
            const Bytes buffer =
                container::Write(savingPermanentFiles, savingTempFiles, kContainerScrambleValue);
            const bool ok = files != nullptr && files->WriteAtomically(kFileName, buffer);
            savingPermanentFiles.clear();
            savingTempFiles.clear();
            held.lock();
            // The legacy file goes only after a successful write. If it cannot be removed, the
            // flag stays set and the next successful write tries again.
            if (ok && deleteLegacyAfterWrite) {
                held.unlock();
                const bool gone = files->Remove(kLegacyFileName) || !files->Exists(kLegacyFileName);
                held.lock();
                deleteLegacyAfterWrite = !gone;
            }
            // Set before `saving` is cleared and under the same lock, so whoever sees the write
            // finished also sees its result.
            writeFailed = !ok;
            saving = false;
            written.notify_all();
        }
        // Tested after the write, so a snapshot handed over before StopWriter still reaches the
        // disk.
        if (finish) {
            return;
        }
    }
}

}  // namespace shell
