#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::filesystem::path source;  // content/
    std::filesystem::path out;     // build/content/
    int threads = 6;               // rasterising threads, at most
};

/// What a run did, for the summary line and for the tests.
struct BuildReport {
    int symbols = 0;
    int pictures = 0;
    int rasterised = 0;   // pictures drawn afresh; the rest came from the cache
    bool packed = false;  // the atlases were packed and drawn again
    int pages = 0;
    std::vector<std::string> written;  // files whose bytes changed, relative to the output folder
    std::vector<std::string> removed;  // outputs whose source is gone
};

/// Runs the content build. A fault of the content throws Fault; failing to write throws
/// std::runtime_error or std::filesystem::filesystem_error. Nothing is written until the whole
/// content has been read and checked.
BuildReport Build(const BuildOptions& options);

}  // namespace content
