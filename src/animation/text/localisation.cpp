// The language table, the font choice and the text export of the loader.

#include <algorithm>
#include <cctype>
#include <regex>
#include <unordered_set>

#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "animation/text/platform_fonts.h"
#include "animation/text/platform_text.h"
#include "animation/text/text_format.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"

namespace animation {

std::shared_ptr<platform::Font> FLALoader::currentDefaultFont;
std::shared_ptr<platform::Font> FLALoader::defaultFont;
platform::FontStyle FLALoader::fontStyle = platform::FontStyle::Normal;
const char* const FLALoader::assetsPath = "Assets/FLA/";
// Empty until a language has been loaded, which differs from a loaded table without rows; lookups
// fall back to the key or the original text in both cases.
std::optional<std::unordered_map<std::string, std::string>> FLALoader::keyValues;
// Goes up whenever the table is replaced or dropped. DrawnText compares it with the number stored
// on an instance to tell whether its cached text is stale.
int FLALoader::tableGeneration = 0;
// TextInstance::Refresh compares this before and after a layout to learn whether the glyphs moved
// meanwhile.
int FLALoader::fontRebuilds = 0;
// Not owned. While null, GetFontForText uses PlatformOsFonts; whoever sets it must keep the source
// alive until it is replaced or ResetStatics runs.
OsFontSource* FLALoader::osFonts = nullptr;

namespace {

std::string LinesToReturns(std::string text) {
    // The text layout breaks lines at a carriage return only, so line feeds from the table must be
    // turned into it, in keys as well as in values.
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast to unsigned char matters: std::tolower is undefined for the negative values
        // that bytes of UTF-8 text can have as plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

/// Moves every name that `pick` accepts to the front, one after another in list order.
template <class Pick>
void MoveToFront(std::vector<std::string>& names, Pick pick, bool log) {
    // The loop runs over a copy because names is reordered inside it. Each match goes to the very
    // front, so matches end up reversed: x, A1, A2 becomes A2, A1, x.
    const std::vector<std::string> order = names;
    for (const std::string& name : order) {
        if (!pick(Lower(name))) {
            continue;
        }
        names.erase(std::find(names.begin(), names.end(), name));
        names.insert(names.begin(), name);
        if (log) {
            platform::DebugLog(name);
        }
    }
}

std::string Missing(char32_t c) {
    std::string out;
    platform::Utf8Append(out, c);
    return out;
}

}  // namespace

std::string FLALoader::GetLocText(const std::string& key) {
    return LocText(key);
}

// On a miss the result refers to the argument itself, so the key must outlive it. A reference into
// the table dies with the next ChangeLanguage or ResetStatics; GetLocText returns a copy instead.
const std::string& FLALoader::LocText(const std::string& key) {
    if (keyValues) {
        if (auto found = keyValues->find(key); found != keyValues->end()) {
            return found->second;
        }
    }
    return key;
}

void FLALoader::ChangeLanguage() {
    std::unordered_map<std::string, std::string> table;
    const std::vector<std::vector<std::string>> rows = ReadTable(lockit);
    const std::string wanted = LanguageName(languageToChange);
    // With no header of that name, every row counts as short, even one longer than the header.
    size_t column = std::string::npos;
    std::string sample;
    if (!rows.empty()) {
        const auto& header = rows[0];
        if (auto found = std::find(header.begin(), header.end(), wanted); found != header.end()) {
            column = static_cast<size_t>(found - header.begin());
        }
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty()) {
            continue;
        }
        std::string key = LinesToReturns(row[0]);
        if (table.count(key) != 0) {
            continue;  // the first row that stores a key wins
        }
        if (column < row.size()) {
            sample += LinesToReturns(row[column]);  // a line break is drawn as none
            // An empty translation is not stored, so LocText gives back the key, and a later row
            // with the same key may still supply the text.
            if (!row[column].empty()) {
                table.emplace(std::move(key), LinesToReturns(row[column]));
            }
        } else {
            // Shows the gap on screen: a row that holds only PLAY gives [[PLAY]]. It is built
            // before the key is moved into the table.
            std::string missing = "[[" + key + "]]";
            table.emplace(std::move(key), std::move(missing));
        }
    }
    keyValues = std::move(table);
    // Must go with the swap above, or DrawnText would keep serving texts of the previous language.
    ++tableGeneration;

    ReRenderTextsEnabled = false;
    // Both fonts are dropped before the choice, since GetFontForText would otherwise try the
    // previous language's font first and reuse the cached fallback.
    currentDefaultFont.reset();
    defaultFont.reset();
    fontStyle = platform::FontStyle::Normal;
    std::shared_ptr<platform::Font> chosen = GetFontForText(font, sample);
    // Null means that the preferred font covers the whole sample. Otherwise the chosen font takes
    // the place of the preferred one in later GetFontForText calls.
    currentDefaultFont = chosen != font ? chosen : nullptr;
    ReRenderTextsEnabled = true;
    languageToChange = Language::NumLanguages;
    // Comes last, when the table, the font and the flag are all in place.
    ReRenderTexts();
}

// Tries the current font, then a fallback built from the system's fonts. Whichever is returned has
// had the text's glyphs requested, so the caller can lay out at once. The result is null only when
// there is neither a fallback nor a candidate.
std::shared_ptr<platform::Font> FLALoader::GetFontForText(
    const std::shared_ptr<platform::Font>& preferredFont, std::string_view text) {
    const std::shared_ptr<platform::Font>& candidate =
        currentDefaultFont ? currentDefaultFont : preferredFont;
    if (candidate && IsFontSuitableForText(*candidate, text)) {
        candidate->RequestCharacters(text, kGlyphSize, fontStyle);
        return candidate;
    }
    // Listing the system's fonts happens once per language; a font that could not be created is
    // tried again on the next call.
    if (!defaultFont) {
        OsFontSource& source = osFonts != nullptr ? *osFonts : PlatformOsFonts();
        std::vector<std::string> names = source.InstalledFontNames();
        // Each call puts its matches ahead of those of the calls before it, so the last has the
        // highest priority: bold Comfortaa, bold Noto Sans CJK, PingFang HK, upright bold
        // Helvetica, then the rest.
        MoveToFront(
            names,
            [](const std::string& n) {
                return n.find("helvetica") != std::string::npos && n.find("bold") != std::string::npos &&
                       n.find("italic") == std::string::npos;
            },
            false);
        MoveToFront(
            names, [](const std::string& n) { return n.find("pingfang hk") != std::string::npos; }, true);
        // The game's own faces lead, so that the fallback draws Latin letters and digits as the
        // rest of the game does, and CJK in the sans face that matches it best.
        MoveToFront(
            names,
            [](const std::string& n) {
                return n.find("noto sans cjk") != std::string::npos && n.find("bold") != std::string::npos;
            },
            false);
        MoveToFront(
            names,
            [](const std::string& n) {
                return n.find("comfortaa") != std::string::npos && n.find("bold") != std::string::npos;
            },
            false);
        if (!names.empty()) {
            defaultFont = source.CreateFont(names, kGlyphSize);
        }
        if (defaultFont) {
            platform::DebugLog("new default font is: {0}", defaultFont->Name());
        }
    }
    if (!defaultFont) {
        // No system fonts: the preferred font draws what it has and skips the rest.
        if (candidate) {
            candidate->RequestCharacters(text, kGlyphSize, fontStyle);
        }
        return candidate;
    }
    defaultFont->RequestCharacters(text, kGlyphSize, fontStyle);
    return defaultFont;
}

// Stops at the first missing character. Carriage returns are skipped because the layout consumes
// them without a glyph, and an empty text suits every font.
bool FLALoader::IsFontSuitableForText(platform::Font& font, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = platform::Utf8Next(text, i);
        if (c != U'\r' && !font.HasCharacter(c)) {
            platform::DebugLog("Font [{0}] is not suitable. Missing character [{1}]", font.Name(),
                               Missing(c));
            return false;
        }
    }
    return true;
}

const std::string& FLALoader::DrawnText(const InternalInstance& o) {
    // Both tests are needed: the generation catches a new table, the copy of the source text
    // catches an edited instance. A steady frame then costs no lookup and no new string.
    if (o.drawnGeneration == tableGeneration && o.drawnFrom == o.text) {
        return o.drawnText;
    }
    const std::string* source = &o.text;
    if (keyValues) {
        if (auto found = keyValues->find(o.LocKitKey()); found != keyValues->end()) {
            source = &found->second;
        }
    }
    // Upper case is applied after the lookup, so keys keep their case.
    o.drawnText = UpperCase(*source);
    o.drawnFrom = o.text;
    o.drawnGeneration = tableGeneration;
    return o.drawnText;
}

std::string FLALoader::ExportLocKit() {
    exportLocKit = false;
    static const std::regex digits("^[0-9]+$");
    static const char* const placeholders[] = {"WWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWWW", "WWWWWWWWWWWw"};
    std::unordered_set<std::string> written;
    std::string out;
    for (const auto& s : loadedSymbols) {
        for (const InternalLayer& l : s->layers) {
            for (const InternalFrame& f : l.frames) {
                for (const InternalInstance& o : f.objects) {
                    if (o.text.empty()) {
                        continue;
                    }
                    const std::string text = DecodeEntities(o.text);
                    const bool placeholder = std::find(std::begin(placeholders), std::end(placeholders),
                                                       text) != std::end(placeholders);
                    // The insert stands last, so only texts that pass the other tests are
                    // remembered. Repeats are judged by the decoded text, and the first instance's
                    // key is the one written.
                    if (placeholder || std::regex_match(text, digits) || !written.insert(text).second) {
                        continue;
                    }
                    out += platform::Format("\"{0}\";\"{1}\"\n", o.LocKitKey(), text);
                }
            }
        }
    }
    platform::Scene* scene = platform::Scene::CurrentOrNull();
    // Without a scene or a file service nothing is written, but the caller still gets the text.
    if (scene != nullptr && scene->GetServices().files != nullptr) {
        scene->GetServices().files->WriteAtomically(std::string(assetsPath) + "LocKit.txt",
                                                    std::vector<uint8_t>(out.begin(), out.end()));
    }
    return out;
}

void FLALoader::ResetStatics() {
    keyValues.reset();
    currentDefaultFont.reset();
    defaultFont.reset();
    fontStyle = platform::FontStyle::Normal;
    osFonts = nullptr;
    // Counted up and not set to zero: an instance stamped 3 would look fresh again once a
    // restarted count reached 3.
    ++tableGeneration;
    Stage::ResetStatics();
    Fla::SymbolInstance::ResetBuffers();
}

}  // namespace animation
