#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "animation/library/records.h"
#include "platform/audio/audio.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/text/font.h"

namespace animation {

namespace Fla {
class SymbolInstance;
}

/// Where the loader gets the operating system's fonts from; tests put a fake in its place.
class OsFontSource {
public:
    virtual ~OsFontSource() = default;
    virtual std::vector<std::string> InstalledFontNames() = 0;
    virtual std::shared_ptr<platform::Font> CreateFont(const std::vector<std::string>& names, int size) = 0;
};

/// A small two-field record, as lookups of a sprite and its atlas return it.
template <class A, class B>
struct Pair {
    A First;
    B Second;
};

/// The root of the animated scene: holds the library, the bitmap table, the atlases, the sound
/// clips, the language table and the authored font that every player draws and sounds with. All
/// of it is content set on the component; it builds nothing itself.
class FLALoader final : public platform::Component {
    KEL_COMPONENT(FLALoader)
public:
    enum class Language {
        English,
        Spanish,
        Italian,
        French,
        German,
        ChineseTraditional,
        ChineseSimplified,
        Russian,
        Japanese,
        NumLanguages,
    };
    /// The member name, letter for letter: the header of the language's table column.
    static const char* LanguageName(Language language);

    static constexpr int kGlyphSize = 60;

    std::string lockit;  ///< the language table, comma-separated UTF-8
    std::shared_ptr<platform::Font> font;
    bool ReRenderTextsEnabled = true;
    std::vector<std::shared_ptr<platform::AudioClip>> soundEffects;
    Language languageToChange = Language::NumLanguages;
    std::string fla = "test";
    std::string timelineToLoad = "Mobile";
    std::vector<std::shared_ptr<InternalSymbol>> loadedSymbols;
    std::vector<Bitmap> bitmaps;
    bool exportLocKit = false;
    std::vector<TexturePacker::Atlas> atlases;
    platform::Handle<platform::SceneObject> tmpParent;
    bool update = false;
    platform::Handle<platform::SceneObject> stage;

    // Shared by the whole process; cleared when the scene ends.
    static std::shared_ptr<platform::Font> currentDefaultFont;
    static std::shared_ptr<platform::Font> defaultFont;
    static platform::FontStyle fontStyle;
    static const char* const assetsPath;
    static std::optional<std::unordered_map<std::string, std::string>> keyValues;
    /// Grows at every language change, so cached texts know to look again.
    static int tableGeneration;
    /// Grows at every font texture rebuild, so a player whose own redraw caused one (its glyphs
    /// moved while it was laying them out) knows to draw again.
    static int fontRebuilds;
    /// The operating system's fonts; the platform's when none is set.
    static OsFontSource* osFonts;

    /// The first symbol named exactly so (the name includes ".xml").
    std::shared_ptr<InternalSymbol> FindSymbol(std::string_view libraryItemName) const;
    std::shared_ptr<InternalSymbol> GetSymbol(std::string_view name) const { return FindSymbol(name); }
    /// Links the direct children of the player's symbol to the library.
    void InitSymbolIntance(Fla::SymbolInstance& player) const;
    /// The first sprite named `cachedName` in the atlases, in order, with its atlas.
    std::optional<Pair<std::shared_ptr<platform::Sprite>, const TexturePacker::Atlas*>> FindSprite(
        std::string_view spriteName, std::string_view cachedName) const;
    const std::string* GetMipmap(std::string_view key) const;
    bool HasBitmap(std::string_view key) const { return GetMipmap(key) != nullptr; }
    std::string FLA() const { return fla + "_" + timelineToLoad; }
    platform::SceneObject* FindBase(std::string_view path) const;
    /// A new sprite object under the loader's object.
    platform::SceneObject* CreateBitmapInstance(const std::string& path, const std::string& name,
                                                std::shared_ptr<platform::Sprite> sprite) const;
    /// Marks every flat player under the loader, inactive ones included, for redraw.
    void ReRenderTexts();
    static void OnFontTextureRebuilt(platform::Font* changedFont);

    // Localisation.
    static std::string GetLocText(const std::string& key);
    /// The same words without a copy: the table's own, or `key` itself when the table lacks it;
    /// valid until the language changes.
    static const std::string& LocText(const std::string& key);
    void ChangeLanguage();
    static std::shared_ptr<platform::Font> GetFontForText(
        const std::shared_ptr<platform::Font>& preferredFont, std::string_view text);
    static bool IsFontSuitableForText(platform::Font& font, std::string_view text);
    /// The text a flattened symbol draws for a placed text: the table's or the authored one, in
    /// upper case; kept on the object until the table or the text changes.
    static const std::string& DrawnText(const InternalInstance& object);
    /// The library's texts for translation, one line each; also written to "LocKit.txt".
    std::string ExportLocKit();
    /// Clears the process-wide state: fonts, table and the lookups' caches.
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildIndexes() const;
    static FLALoader* FirstActiveLoader();

    mutable std::unordered_map<std::string_view, size_t> symbolIndex_;
    mutable size_t indexedSymbols_ = 0;
    mutable std::unordered_map<std::string_view, std::pair<size_t, size_t>> spriteIndex_;
    mutable size_t indexedAtlases_ = 0;
    int rebuiltSubscription_ = -1;
};

}  // namespace animation
