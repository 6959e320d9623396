/*
 * Resolves library names to symbols and sprites, links placed instances to the symbols they name,
 * and marks players for redraw when a font texture is rebuilt. Lookups go through name indexes
 * that are built on first use and rebuilt when the content lists change length. `Awake` puts the
 * loader on a list shared by the scene, `Start` subscribes to font rebuilds and links the players'
 * symbols and then the whole library, and `OnDestroy` undoes both registrations. The font handler
 * is static and finds its loader through that list.
 */
#include "animation/library/fla_loader.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "animation/text/platform_fonts.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace animation {

namespace {

/// Every loader of the running scene, in the order they came; the font notification goes to the
/// first active one.
std::vector<FLALoader*>& Loaders() {
    // Holds plain pointers, so a loader has to leave the list before it is gone; `OnDestroy` sees
    // to that.
    static std::vector<FLALoader*> loaders;
    return loaders;
}

// Fills in only the links that are still empty, so running it again keeps those already made. An
// instance named "fish" is looked up as "fish.xml"; if the library lacks it, the link stays null
// and a later pass tries again.
void LinkSymbol(InternalSymbol& s, const FLALoader& loader, bool skipLocal) {
    for (auto l = s.layers.rbegin(); l != s.layers.rend(); ++l) {
        for (auto f = l->frames.rbegin(); f != l->frames.rend(); ++f) {
            for (InternalInstance& o : f->objects) {
                if ((skipLocal && o.local) || o.symbol || !o.IsSymbol()) {
                    continue;
                }
                o.symbol = loader.FindSymbol(o.instancename + ".xml");
            }
        }
    }
}

}  // namespace

const char* FLALoader::LanguageName(Language language) {
    // Indexed by the enum's value, so the order must match it: French is 3. `NumLanguages` and
    // values out of range give an empty string.
    static const char* const names[] = {
        "English",           "Spanish", "Italian", "French", "German", "ChineseTraditional",
        "ChineseSimplified", "Russian", "Japanese"};
    const int i = static_cast<int>(language);
    return i >= 0 && i < static_cast<int>(Language::NumLanguages) ? names[i] : "";
}

// A change in length is what triggers a rebuild, so entries are expected to be complete before the
// first lookup. The keys are views into the symbols' and sprites' own names, which must stay
// unchanged while indexed.
void FLALoader::BuildIndexes() const {
    if (indexedSymbols_ != loadedSymbols.size()) {
        symbolIndex_.clear();
        symbolIndex_.reserve(loadedSymbols.size());
        for (size_t i = 0; i < loadedSymbols.size(); ++i) {
            if (loadedSymbols[i]) {
                symbolIndex_.emplace(loadedSymbols[i]->name, i);  // the first of a name stays
            }
        }
        indexedSymbols_ = loadedSymbols.size();
    }
    if (indexedAtlases_ != atlases.size()) {
        spriteIndex_.clear();
        for (size_t a = 0; a < atlases.size(); ++a) {
            for (size_t s = 0; s < atlases[a].allSprites.size(); ++s) {
                if (atlases[a].allSprites[s]) {
                    // Keeps the first of a name as well: a sprite found in atlases 0 and 2
                    // resolves to atlas 0.
                    spriteIndex_.emplace(atlases[a].allSprites[s]->name, std::make_pair(a, s));
                }
            }
        }
        indexedAtlases_ = atlases.size();
    }
}

std::shared_ptr<InternalSymbol> FLALoader::FindSymbol(std::string_view libraryItemName) const {
    BuildIndexes();
    auto found = symbolIndex_.find(libraryItemName);
    return found == symbolIndex_.end() ? nullptr : loadedSymbols[found->second];
}

// Leaves local instances unlinked; the library pass in `Start` includes them.
void FLALoader::InitSymbolIntance(Fla::SymbolInstance& player) const {
    if (player.symbol) {
        LinkSymbol(*player.symbol, *this, true);
    }
}

// Goes by `cachedName` alone. The atlas pointer in the result points into `atlases` and lasts only
// as long as that vector is not resized.
std::optional<Pair<std::shared_ptr<platform::Sprite>, const TexturePacker::Atlas*>> FLALoader::FindSprite(
    std::string_view /*spriteName*/, std::string_view cachedName) const {
    if (cachedName.empty() || atlases.empty()) {
        return std::nullopt;
    }
    BuildIndexes();
    auto found = spriteIndex_.find(cachedName);
    if (found == spriteIndex_.end()) {
        return std::nullopt;
    }
    const auto [a, s] = found->second;
    return Pair<std::shared_ptr<platform::Sprite>, const TexturePacker::Atlas*>{atlases[a].allSprites[s],
                                                                                &atlases[a]};
}

// The result points into `bitmaps`, so changing that list can invalidate it.
const std::string* FLALoader::GetMipmap(std::string_view key) const {
    for (const Bitmap& b : bitmaps) {
        if (b.key == key) {
            return &b.value;
        }
    }
    return nullptr;
}

platform::SceneObject* FLALoader::FindBase(std::string_view path) const {
    if (!tmpParent) {
        return nullptr;
    }
    // "//a/b" is searched as "a/b"; an empty path or one of slashes alone gives `tmpParent`
    // itself.
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return path.empty() ? tmpParent.Get() : tmpParent->Find(path);
}

void FLALoader::ReRenderTexts() {
    for (Fla::SymbolInstance* player : Object().GetInChildren<Fla::SymbolInstance>(true)) {
        // Only sets a flag, so nothing is drawn inside the font notification; open players are
        // passed over.
        if (!player->open) {
            player->update = true;
        }
    }
}

FLALoader* FLALoader::FirstActiveLoader() {
    for (FLALoader* l : Loaders()) {
        if (l->IsActiveAndEnabled()) {
            return l;
        }
    }
    return nullptr;
}

void FLALoader::OnFontTextureRebuilt(platform::Font* /*changedFont*/) {
    // Counted before the checks, so the number grows even when no loader is active or redrawing is
    // switched off.
    ++fontRebuilds;
    FLALoader* loader = FirstActiveLoader();
    if (loader != nullptr && loader->ReRenderTextsEnabled) {
        loader->ReRenderTexts();
    }
}

void FLALoader::Awake() {
    Loaders().push_back(this);
    GetScene().OnEnd(&FLALoader::ResetStatics);
}

void FLALoader::Start() {
    currentDefaultFont.reset();
    defaultFont.reset();
    rebuiltSubscription_ = SubscribeFontRebuilt(&FLALoader::OnFontTextureRebuilt);
    // Clips decode when first played by the audio device; nothing to warm here without one.
    for (Fla::SymbolInstance* player : Object().GetInChildren<Fla::SymbolInstance>(true)) {
        if (player->symbol) {
            InitSymbolIntance(*player);
        }
    }
    // Reaches library symbols that no player shows directly, so nested instances have their links
    // too.
    for (const auto& s : loadedSymbols) {
        if (s) {
            LinkSymbol(*s, *this, false);
        }
    }
}

void FLALoader::Update() {
    // `NumLanguages` means no change is waiting.
    if (languageToChange != Language::NumLanguages) {
        ChangeLanguage();
    }
    if (update) {
        // Cleared before the work, so a request made during the stage update is kept for the next
        // frame.
        update = false;
        if (stage) {
            if (auto* st = stage->Get<Stage>()) {
                st->UpdateFla(0);
            }
            Stage::Sort(*stage, 0);
        }
    }
}

void FLALoader::OnDestroy() {
    auto& loaders = Loaders();
    loaders.erase(std::remove(loaders.begin(), loaders.end(), this), loaders.end());
    // Still -1 when the loader is destroyed before `Start` ran, and then there is nothing to
    // cancel.
    if (rebuiltSubscription_ >= 0) {
        UnsubscribeFontRebuilt(rebuiltSubscription_);
        rebuiltSubscription_ = -1;
    }
}

}  // namespace animation
