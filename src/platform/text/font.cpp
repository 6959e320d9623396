/*
 * Builds fonts from raw bytes or installed system faces, and keeps the list of rebuild
 * subscribers. Both factories turn their input into an ordered list of face sources, most
 * preferred first, and hand it to a DynamicFont. The subscriber list is shared by all fonts, and
 * each callback is told which font was rebuilt.
 */
#include "platform/text/font.h"

#include <algorithm>
#include <set>

#include "platform/font/dynamic_font.h"
#include "platform/font/system_fonts.h"

namespace platform {
namespace {

struct RebuiltCallbacks {
    int nextId = 1;
    std::vector<std::pair<int, Font::RebuiltCallback>> list;
};

RebuiltCallbacks& Callbacks() {
    static RebuiltCallbacks callbacks;
    return callbacks;
}

}  // namespace

std::shared_ptr<Font> Font::FromData(std::string name, std::vector<std::vector<uint8_t>> faces, int size) {
    std::vector<FontFaceSource> sources;
    for (auto& bytes : faces) {
        FontFaceSource source;
        source.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        sources.push_back(std::move(source));
    }
    auto font = std::make_shared<DynamicFont>(std::move(name), std::move(sources), size);
    // Opening the first face here makes unusable data show up as a null result at creation.
    return font->OpenFirstFace() ? font : nullptr;
}

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size) {
    const std::vector<SystemFace> installed = ListSystemFaces();
    std::vector<FontFaceSource> sources;
    std::set<std::pair<std::string, int>> seen;
    std::string name;
    for (const auto& n : names) {
        const std::optional<SystemFace> face = FindSystemFace(installed, n);
        // Two names may lead to the same face, such as a family and the full name of its regular
        // face. File and index together identify a face, so only its first mention is kept.
        if (!face || !seen.insert({face->file, face->index}).second) {
            continue;
        }
        // The font is named after the first requested name that was found, which need not be the
        // first in the list.
        if (name.empty()) {
            name = n;
        }
        FontFaceSource source;
        source.path = face->file;
        source.index = face->index;
        sources.push_back(std::move(source));
    }
    if (sources.empty()) {
        const std::optional<SystemFace> fallback = DefaultSystemFace();
        if (!fallback) {
            return nullptr;
        }
        name = fallback->families.empty() ? "sans-serif" : fallback->families.front();
        FontFaceSource source;
        source.path = fallback->file;
        source.index = fallback->index;
        sources.push_back(std::move(source));
    }
    return std::make_shared<DynamicFont>(std::move(name), std::move(sources), size);
}

std::vector<std::string> Font::GetOSInstalledFontNames() {
    std::set<std::string> names;
    for (const auto& face : ListSystemFaces()) {
        names.insert(face.families.begin(), face.families.end());
        names.insert(face.fullNames.begin(), face.fullNames.end());
    }
    return {names.begin(), names.end()};
}

std::string Font::FindSystemFontFile(const std::string& family, const std::string& style) {
    const std::optional<SystemFace> face = FindSystemFace(ListSystemFaces(), family, style);
    return face ? face->file : std::string();
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a later
// subscriber.
int Font::AddRebuiltCallback(RebuiltCallback callback) {
    RebuiltCallbacks& callbacks = Callbacks();
    const int id = callbacks.nextId++;
    callbacks.list.emplace_back(id, std::move(callback));
    return id;
}

// An unknown id matches no entry and leaves the list unchanged.
void Font::RemoveRebuiltCallback(int id) {
    auto& list = Callbacks().list;
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
        list.end());
}

void Font::NotifyRebuilt(Font* font) {
    // A copy, so that a callback may subscribe or unsubscribe.
    const auto list = Callbacks().list;
    // Because the loop walks the copy, a callback removed during the round is still called in it,
    // and one added first hears of the next rebuild. Empty callbacks are skipped, as calling an
    // empty std::function throws.
    for (const auto& [id, callback] : list) {
        if (callback) {
            callback(font);
        }
    }
}

}  // namespace platform
