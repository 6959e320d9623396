#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/scene/component.h"
#include "platform/xml/xml.h"
#include "shell/save/container.h"

namespace platform {
class Files;
}

namespace shell {

/// The game's only persistent store: named byte arrays in two tables, written together into the
/// container file by a writer thread about a second after a burst of changes. Every operation is
/// for the main thread; the writer sees only snapshots.
class SaveData final : public platform::Component {
    KEL_COMPONENT(SaveData)
public:
    enum class Storage { Permanent = 0, Temporary = 1 };

    static constexpr const char* kFileName = "data.data";
    /// The older container, read once in place of the current one, then deleted.
    static constexpr const char* kLegacyFileName = "data.dat";
    /// Frames with a change and no snapshot pending before the snapshot is handed over.
    static constexpr int kFramesToSave = 6;

    /// How long the writer sleeps between looks at the hand-over.
    std::chrono::milliseconds writerPeriod{1000};

    SaveData() = default;
    /// A copy is a fresh store: it shares no thread with the original.
    SaveData(const SaveData& other);
    ~SaveData() override;

    void SaveArray(const std::string& filename, Bytes array, Storage storage);
    /// Stores the document's text followed by the zeros left in the buffer it was written into.
    void SaveXML(const std::string& filename, const platform::XmlDocument& doc, Storage storage);
    /// The entry from Temporary, else from Permanent; none when absent.
    SharedBytes LoadData(const std::string& filename) const;
    /// The entry parsed as a document, its text ending at the first NUL; none when absent or when
    /// it does not parse.
    std::optional<platform::XmlDocument> LoadXml(const std::string& filename) const;
    bool FileExists(const std::string& filename) const;
    /// Removes the name from both tables; saves even when it was in neither.
    void DeleteFile(const std::string& filename);
    /// Marks the tables changed.
    void Save();
    void MoveFile(const std::string& source, const std::string& destination);
    void MoveFile(const std::string& source, const std::string& destination, Storage storage);
    void CopyFile(const std::string& source, const std::string& destination);

    /// Reads the container into the tables; run once by Start.
    void Load();
    /// The raw bytes of the container file; none when it does not exist or cannot be read.
    std::optional<Bytes> LoadFromFile() const;
    /// Replaces the container file with these bytes, through a temporary file.
    bool WriteToFile(const Bytes& data);
    static std::string FilePath();
    static std::string FilePathPre();

    /// A snapshot is pending or being written.
    bool IsSaving() const;
    /// Hands over what has changed and waits until the writer has put it on disk or failed. Quitting
    /// runs it, so that nothing is lost to the writer's sleep; play never does.
    void Flush();
    /// Writes the snapshot handed over, if any, without waiting out the writer's sleep, and returns
    /// once it is on disk or has failed. For a runner that keeps the writer's time itself, with a
    /// long `writerPeriod`, so that its runs repeat.
    void WritePending();

    int StartPriority() const override { return -1000; }
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    SaveTable* TableOf(Storage storage);
    void MarkChanged() { needToSave = true; }
    // Under thisLock: makes the snapshot of both tables and wakes the writer.
    void HandOverLocked();
    void WriterLoop();
    void StopWriter();
    // Under thisLock: whether the writer's last pass failed, in which case the tables are handed
    // over again. The main thread reports it, as it owns the log.
    bool TakeWriteFailureLocked();
    static void ReportWriteFailure();

    // Live tables: the main thread's alone.
    SaveTable permanentFiles;
    SaveTable tempFiles;
    // The snapshot: replaced by the main thread only while `saving` is clear, read by the writer
    // only while it is set.
    SaveTable savingPermanentFiles;
    SaveTable savingTempFiles;
    bool needToSave = false;
    int nFramesToSave = 0;
    // Pausing asks for the next hand-over without waiting for the count.
    bool handOverAtOnce = false;
    bool loaded = false;

    // Everything below is shared with the writer and guarded by thisLock.
    mutable std::mutex thisLock;
    std::condition_variable wake;     // the writer waits on it between passes
    std::condition_variable written;  // signalled at the end of every pass that wrote
    bool finish = false;
    bool saving = false;
    bool urgent = false;  // write without waiting out the sleep
    bool writeFailed = false;
    bool deleteLegacyAfterWrite = false;

    // The writer's own, set before it starts.
    platform::Files* files = nullptr;
    std::thread saveThread;
};

}  // namespace shell
