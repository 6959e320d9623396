#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/xml/xml.h"

namespace shell {

/// The data folder and the level pictures kept beside the container. Names are relative to the
/// data folder; every operation goes through the device's `Files` and says whether it worked.
class FileUtils {
public:
    FileUtils() = delete;

    /// The application's persistent data folder and the platform's temporary folder.
    static std::string DataPath();
    static std::string TmpPath();

    /// Writes the picture under the name, replacing a file of that name.
    static bool SaveUploadedScreenshot(const std::string& filename, const std::vector<uint8_t>& data);
    /// Copies the first picture to the second name when the first exists; false otherwise.
    static bool SaveValidatedScreenshot(const std::string& invalidFilename, const std::string& validFilename);
    static bool FileExist(const std::string& filename);
    static bool SaveXml(const std::string& filename, const platform::XmlDocument& xml);
};

}  // namespace shell
