#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/text/platform_text.h"
#include "animation/text/text_instance.h"
#include "host/headless/headless_host.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf8.h"

namespace {

using animation::FLALoader;
using Language = FLALoader::Language;

// Texts that the code writes (numbers, names, counts): empty in every language, so that the table
// leaves them out and what the code writes shows.
const std::set<std::string> kWrittenByCode = {
    "1",
    "10",
    "help_price",
    "secretCount",
    "floatingText",
    "chapterName",
    "bubblePrice",
    "LevelName",
    "level_name",
    "bubblesPopped",
    "versionText",
    "cloudLevelName",
    "editorLevelName",
    "levelName",
    "renameText",
    "editorResultName",
    "nameText",
    "dust_counter",
    "shareLevelName",
    "cloud_segment_name",
    "cloud_card_name",
    "cloud_card_creator",
    "cloud_card_plays",
    "cloud_card_likes",
    "LevelPlayed",
    "LevelLiked",
    "PlayerName",
};

// Texts that read the same in every language: a language's name in its own words.
const std::set<std::string> kSameInEveryLanguage = {
    "lang_english", "lang_spanish", "lang_german", "lang_french", "lang_italian", "lang_russian",
};

// Translated texts whose right word happens to be the English one.
const std::set<std::pair<std::string, std::string>> kSameWordAsEnglish = {
    {"popup_no", "Spanish"},  {"popup_no", "Italian"},  {"name_ok", "Italian"},
    {"name_ok", "French"},    {"name_ok", "German"},    {"name_ok", "Japanese"},
    {"hint_pause", "French"}, {"hint_pause", "German"}, {"hint_name", "German"},
};

// A box wide enough for any line: a text laid out in it keeps its size.
constexpr float kUnboundedWidth = 100000;

// Words with little room beside them, which must keep their size in every language: the key
// hints of the console's screens (words beside a key glyph) and the editor tips' footnote layer.
const std::vector<std::pair<std::string, std::string>> kFullSizeTexts = {
    {"console_hints_menu", ""},   {"console_hints_levels", ""}, {"console_hints_play", ""},
    {"console_hint_pause", ""},   {"console_hint_help", ""},    {"console_editor_controls", ""},
    {"popup_tuts_editor", "tap"},
};

// The language table as the built content holds it, on a loader filled as the game fills it.
struct Texts : ::testing::Test {
    Texts() {
        loader = &platform::SceneObject::Create("Kelvarin")->Add<FLALoader>();
        error = animation::LoadContent(*loader, *host.GetServices().content);
        rows = animation::ReadTable(loader->lockit);
    }
    ~Texts() override { FLALoader::ResetStatics(); }

    host::HeadlessHost host;
    FLALoader* loader = nullptr;
    std::string error;
    std::vector<std::vector<std::string>> rows;
};

std::vector<Language> AllLanguages() {
    std::vector<Language> all;
    all.reserve(static_cast<size_t>(Language::NumLanguages));
    for (int i = 0; i < static_cast<int>(Language::NumLanguages); ++i) {
        all.push_back(static_cast<Language>(i));
    }
    return all;
}

// The placeholders and run tags of a text, in order.
std::vector<std::string> Marks(const std::string& text) {
    static const std::regex mark(R"(\{\d+\}|<<<[^>]*>>>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST_F(Texts, EveryRowIsTranslatedIntoEveryLanguage) {
    ASSERT_EQ(error, "");
    ASSERT_GT(rows.size(), 1u);
    const std::vector<std::string>& header = rows[0];
    std::map<Language, size_t> column;
    for (Language language : AllLanguages()) {
        const auto at = std::find(header.begin(), header.end(), FLALoader::LanguageName(language));
        ASSERT_NE(at, header.end()) << "no column for " << FLALoader::LanguageName(language);
        column[language] = at - header.begin();
    }
    std::vector<std::string> untranslated;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        ASSERT_FALSE(row.empty());
        const std::string& key = row[0];
        if (kWrittenByCode.count(key) != 0) {
            for (size_t c = 1; c < row.size(); ++c) {
                EXPECT_TRUE(row[c].empty()) << key << " is written by the code, but the table holds '"
                                            << row[c] << "', which would show instead";
            }
            continue;
        }
        ASSERT_GT(row.size(), column[Language::English]) << key;
        const std::string& english = row[column[Language::English]];
        const auto lines = std::count(english.begin(), english.end(), '\n');
        for (Language language : AllLanguages()) {
            const std::string name = FLALoader::LanguageName(language);
            const size_t c = column[language];
            ASSERT_GT(row.size(), c) << key << " has no " << name << " field";
            const std::string& text = row[c];
            EXPECT_FALSE(text.empty()) << key << " is empty in " << name;
            // The game breaks lines only where the words do, and fills placeholders by number.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), lines) << key << " in " << name;
            EXPECT_EQ(Marks(text), Marks(english)) << key << " in " << name;
            if (language != Language::English && text == english && kSameInEveryLanguage.count(key) == 0 &&
                kSameWordAsEnglish.count({key, name}) == 0) {
                untranslated.push_back(key + " (" + name + ")");
            }
        }
    }
    std::string list;
    for (const std::string& entry : untranslated) {
        list += "\n  " + entry;
    }
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " texts still in English:" << list;
}

TEST_F(Texts, EveryCharacterIsDrawnByTheLanguagesFont) {
    ASSERT_EQ(error, "");
    for (Language language : AllLanguages()) {
        loader->languageToChange = language;
        loader->ChangeLanguage();
        for (size_t r = 1; r < rows.size(); ++r) {
            const std::string& key = rows[r][0];
            const std::string text = FLALoader::GetLocText(key);
            // Texts are drawn in capitals, which can be characters of their own.
            const std::string drawn = text + animation::UpperCase(text);
            const auto font = FLALoader::GetFontForText(loader->font, drawn);
            ASSERT_TRUE(font) << key;
            for (char32_t c : platform::Utf8Decode(drawn)) {
                if (c != U'\r' && c != U'\n') {
                    EXPECT_TRUE(font->HasCharacter(c))
                        << "no glyph for U+" << std::hex << uint32_t(c) << " in " << key << " ("
                        << FLALoader::LanguageName(language) << ") with " << font->Name();
                }
            }
        }
    }
}

// The texts of a symbol, of its nested symbols too; only the named layer's when one is given.
void CollectTexts(const FLALoader& loader, const animation::InternalSymbol& symbol, const std::string& layer,
                  std::vector<const animation::InternalInstance*>& texts) {
    for (const animation::InternalLayer& l : symbol.layers) {
        if (!layer.empty() && l.name != layer) {
            continue;
        }
        for (const animation::InternalFrame& frame : l.frames) {
            for (const animation::InternalInstance& o : frame.objects) {
                if (!o.IsSymbol()) {
                    texts.push_back(&o);
                } else if (auto nested = loader.FindSymbol(o.instancename + ".xml")) {
                    CollectTexts(loader, *nested, "", texts);
                }
            }
        }
    }
}

// A text wider than its box is drawn smaller to fit, and then reads smaller than its neighbours.
TEST_F(Texts, HintsAndTheTipsFootnoteFitTheirBoxesInEveryLanguage) {
    ASSERT_EQ(error, "");
    std::vector<const animation::InternalInstance*> texts;
    for (const auto& [name, layer] : kFullSizeTexts) {
        const auto symbol = loader->FindSymbol(name + ".xml");
        ASSERT_TRUE(symbol) << name;
        CollectTexts(*loader, *symbol, layer, texts);
    }
    ASSERT_GT(texts.size(), kFullSizeTexts.size());
    for (Language language : AllLanguages()) {
        loader->languageToChange = language;
        loader->ChangeLanguage();
        for (const animation::InternalInstance* o : texts) {
            const std::string& drawn = FLALoader::DrawnText(*o);
            const auto font = FLALoader::GetFontForText(loader->font, drawn);
            ASSERT_TRUE(font) << o->instancename;
            std::vector<glm::vec3> vertices;
            std::vector<glm::vec2> uvs;
            std::vector<platform::Color> colors;
            std::vector<int> indices;
            animation::Fla::TextInstance::RenderText(
                glm::mat4(1), platform::Color::White(), platform::Color::White(), *font, drawn, o->size,
                o->top, o->left, kUnboundedWidth, o->height, o->alignment, vertices, uvs, colors, indices);
            // The first four vertices are the box's own quad.
            const auto [min, max] = std::minmax_element(
                vertices.begin() + 4, vertices.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            EXPECT_LE(max->x - min->x, o->width)
                << "'" << drawn << "' (" << o->instancename << ", " << FLALoader::LanguageName(language)
                << ") is " << max->x - min->x << " wide, more than its box of " << o->width
                << ", and shrinks";
        }
    }
}

}  // namespace
