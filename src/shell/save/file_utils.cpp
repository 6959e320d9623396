/*
 * Forwards paths, level pictures and XML files to the `Files` of the current scene. The device is
 * looked up anew on each call, and without a scene or its `Files` the paths come back empty and
 * the operations return false.
 */
#include "shell/save/file_utils.h"

#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell {

namespace {

platform::Files* DataFiles() {
    platform::Scene* scene = platform::Scene::CurrentOrNull();
    return scene != nullptr ? scene->GetServices().files : nullptr;
}

}  // namespace

std::string FileUtils::DataPath() {
    platform::Files* files = DataFiles();
    return files != nullptr ? files->DataPath() : std::string();
}

std::string FileUtils::TmpPath() {
    platform::Files* files = DataFiles();
    return files != nullptr ? files->TemporaryPath() : std::string();
}

bool FileUtils::SaveUploadedScreenshot(const std::string& filename, const std::vector<uint8_t>& data) {
    platform::Files* files = DataFiles();
    return files != nullptr && files->WriteAtomically(filename, data);
}

bool FileUtils::SaveValidatedScreenshot(const std::string& invalidFilename,
                                        const std::string& validFilename) {
    // The first picture stays where it is; this is a copy, not a move.
    platform::Files* files = DataFiles();
    return files != nullptr && files->Exists(invalidFilename) && files->Copy(invalidFilename, validFilename);
}

bool FileUtils::FileExist(const std::string& filename) {
    platform::Files* files = DataFiles();
    return files != nullptr && files->Exists(filename);
}

bool FileUtils::SaveXml(const std::string& filename, const platform::XmlDocument& xml) {
    platform::Files* files = DataFiles();
    if (files == nullptr) {
        return false;
    }
    // Writes just the text, without the zero padding that SaveData::SaveXML adds to stored
    // documents.
    const std::string text = xml.ToString();
    return files->WriteAtomically(filename, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace shell
