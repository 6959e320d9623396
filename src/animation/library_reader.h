#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/library/records.h"
#include "platform/audio/audio.h"
#include "platform/device/files.h"

namespace animation {

class FLALoader;

/// The built library: every symbol, the bitmap table, the atlases and the sound clips.
struct Library {
    std::string fla;
    std::string timeline;
    std::vector<std::shared_ptr<InternalSymbol>> symbols;
    std::vector<Bitmap> bitmaps;
    std::vector<TexturePacker::Atlas> atlases;
    std::vector<std::shared_ptr<platform::AudioClip>> sounds;
};

struct LibraryReadResult {
    Library library;
    /// Why the library was refused; empty on success.
    std::string error;
    bool Ok() const { return error.empty(); }
};

/// Reads library.xml. Atlas pages become textures whose PNG is read from `content` the first
/// time they are drawn (never, without content). A malformed library is refused with the reason.
LibraryReadResult ReadLibrary(std::string_view xml, const platform::Content* content);

/// Fills a loader from the built content: the library with its atlases, bitmaps and sounds, the
/// language table "texts.csv" and the authored font. Returns why it could not; empty on success.
std::string LoadContent(FLALoader& loader, const platform::Content& content);

}  // namespace animation
