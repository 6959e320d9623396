/*
 * Turns the library XML into records and hands them, with the texts table and a font, to an
 * FLALoader. LoadContent fetches the bytes and calls ReadLibrary, which parses them and runs a
 * Reader over the root element. A fault in the data is thrown as a Refusal where it is found and
 * becomes an error string in ReadLibrary. Atlas pages are not decoded by the Reader itself but in
 * a callback given to each texture, so the content object must stay alive as long as a callback
 * can run.
 */
#include "animation/library_reader.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "animation/library/fla_loader.h"
#include "animation/text/platform_fonts.h"
#include "platform/device/log.h"
#include "platform/image/png.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/text/format.h"
#include "platform/xml/xml.h"

namespace animation {

namespace {

constexpr const char* kLibraryFile = "library.xml";
constexpr const char* kTextsFile = "texts.csv";
// The whole list goes to CreateFont; the log names its first entry, so the list must not be empty.
const std::vector<std::string> kAuthoredFont = {"Comfortaa Bold", "Comfortaa"};

/// A fault in the library, with where it is.
struct Refusal {
    // ReadLibrary puts "library.xml: " in front of this text. Faults from ReadObject can begin
    // with a colon, because ReadSymbol puts the span and the object's name before them.
    std::string reason;
};

// Succeeds only when the whole text is one number: "12px" fails because parsing stops at the p.
// `out` may already hold 12 by then, so it must not be used after a false return.
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    // from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

/// Space-separated numbers.
std::vector<float> ParseList(std::string_view text, std::string_view where) {
    // Blank text gives an empty list and no fault; checking the count is left to the callers.
    std::vector<float> out;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r') {
            ++at;
            continue;
        }
        size_t end = text.find_first_of(" \t\r\n", at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        float v;
        if (!ParseFloat(text.substr(at, end - at), v)) {
            throw Refusal{std::string(where) + ": \"" + std::string(text.substr(at, end - at)) +
                          "\" is not a number"};
        }
        out.push_back(v);
        // `end` is the separator after the number or the end of the text, so the next turn skips
        // it or the loop stops.
        at = end;
    }
    return out;
}

/// An element's attributes, read in one pass; looking one up does not walk the document again.
class Attrs {
public:
    explicit Attrs(const platform::XmlElement& e) : list_(e.Attributes()) {}
    // An absent attribute gives nullopt and a present but empty one gives an empty string. Callers
    // rely on the difference: AttributeOr falls back only when the attribute is absent, while
    // Required refuses both.
    std::optional<std::string> Attribute(std::string_view name) const {
        for (const auto& [key, value] : list_) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }
    std::string AttributeOr(std::string_view name, std::string_view fallback) const {
        std::optional<std::string> v = Attribute(name);
        return v ? std::move(*v) : std::string(fallback);
    }

private:
    std::vector<std::pair<std::string, std::string>> list_;
};

// Holds nothing between elements but the content pointer, which may be null. The records can still
// be read then, but sounds keep their plain file name and atlas pages fail to load.
class Reader {
public:
    explicit Reader(const platform::Content* content) : content_(content) {}

    // Elements with other names are skipped without a fault, and each kind keeps its document
    // order.
    Library Read(const platform::XmlElement& root) {
        Library lib;
        if (root.Name() != "library") {
            throw Refusal{"the root element is <" + root.Name() + ">, not <library>"};
        }
        lib.fla = root.AttributeOr("fla", "test");
        lib.timeline = root.AttributeOr("timeline", "Mobile");
        for (const platform::XmlElement& e : root.Children()) {
            const std::string name = e.Name();
            if (name == "atlas") {
                lib.atlases.push_back(ReadAtlas(e));
            } else if (name == "bitmap") {
                const Attrs a(e);
                lib.bitmaps.push_back({Required(a, "key", "bitmap"), a.AttributeOr("value", "")});
            } else if (name == "sound") {
                const Attrs a(e);
                const std::string soundName = Required(a, "name", "sound");
                const std::string file = Required(a, "file", "sound " + soundName);
                // An empty path means the content gave no location; the clip then gets the name as
                // written in the document.
                std::string path = content_ != nullptr ? content_->PathOf(file) : std::string();
                lib.sounds.push_back(
                    std::make_shared<platform::AudioClip>(soundName, path.empty() ? file : path));
            } else if (name == "symbol") {
                lib.symbols.push_back(ReadSymbol(e));
            }
        }
        // Has to wait until every symbol is read, since an object may name a symbol that comes
        // later in the document.
        CheckNoSymbolContainsItself(lib.symbols);
        return lib;
    }

private:
    static std::string Required(const Attrs& e, std::string_view attribute, const std::string& what) {
        std::optional<std::string> v = e.Attribute(attribute);
        if (!v || v->empty()) {
            throw Refusal{what + " has no " + std::string(attribute)};
        }
        return *v;
    }

    // The fallback stands in for an absent attribute only; one that is present but empty or
    // malformed is refused.
    static float Number(const Attrs& e, std::string_view attribute, float fallback,
                        const std::string& where) {
        std::optional<std::string> v = e.Attribute(attribute);
        if (!v) {
            return fallback;
        }
        float out;
        if (!ParseFloat(*v, out)) {
            throw Refusal{where + ": " + std::string(attribute) + " \"" + *v + "\" is not a number"};
        }
        return out;
    }

    static int Integer(const Attrs& e, std::string_view attribute, int fallback, const std::string& where) {
        const float v = Number(e, attribute, static_cast<float>(fallback), where);
        // Whole numbers are read as floats, so "3.0" passes as 3, while 2.5 becomes 2 in the cast,
        // no longer matches and is refused.
        if (v != static_cast<float>(static_cast<int>(v))) {
            throw Refusal{where + ": " + std::string(attribute) + " is not a whole number"};
        }
        return static_cast<int>(v);
    }

    static bool Flag(const Attrs& e, std::string_view attribute, bool fallback) {
        std::optional<std::string> v = e.Attribute(attribute);
        if (!v) {
            return fallback;
        }
        // Any other text is false, whatever the fallback: visible="yes" hides a layer, although a
        // layer without the attribute is shown.
        return *v == "1" || *v == "true";
    }

    /// A vector attribute of up to `n` numbers; the missing ones keep their defaults.
    static glm::vec3 Vector(const Attrs& e, std::string_view attribute, glm::vec3 fallback,
                            const std::string& where) {
        std::optional<std::string> v = e.Attribute(attribute);
        if (!v) {
            return fallback;
        }
        const std::vector<float> values = ParseList(*v, attribute);
        if (values.size() > 3) {
            throw Refusal{where + ": " + std::string(attribute) + " has more than three numbers"};
        }
        // Overwrites the defaults from x onward: scale="2" gives (2, 1, 1), and pos="5 7" gives
        // (5, 7, 0).
        for (size_t i = 0; i < values.size(); ++i) {
            fallback[static_cast<int>(i)] = values[i];
        }
        return fallback;
    }

    TexturePacker::Atlas ReadAtlas(const platform::XmlElement& element) {
        const Attrs e(element);
        const std::string file = Required(e, "file", "an atlas");
        const std::string where = "atlas " + file;
        const int width = Integer(e, "width", 0, where);
        const int height = Integer(e, "height", 0, where);
        TexturePacker::Atlas atlas;
        // The callback captures this local and a copy of the file name instead of `this`, because
        // the Reader is a temporary that is gone once ReadLibrary returns.
        const platform::Content* content = content_;
        atlas.atlas =
            std::make_shared<platform::Texture>(file, width, height, [content, file](platform::Image& out) {
                if (content == nullptr) {
                    return false;
                }
                std::optional<std::vector<uint8_t>> bytes = content->Read(file);
                // A page that is missing or cannot be decoded is logged and fails alone, unlike a
                // fault in the XML, which refuses the whole library.
                if (!bytes) {
                    platform::DebugLog("The atlas page {0} is missing", file);
                    return false;
                }
                platform::PngDecodeResult png = platform::DecodePng(*bytes);
                if (!png.Ok()) {
                    platform::DebugLog("The atlas page {0} cannot be read: {1}", file, png.error);
                    return false;
                }
                out = std::move(png.image);
                out.premultiplied = true;  // the build writes pages premultiplied
                return true;
            });
        // The material and the sprites below share the one texture object, so the page is not held
        // once per sprite.
        atlas.material = std::make_shared<platform::Material>(file, platform::Shader::Sprite, atlas.atlas);
        for (const platform::XmlElement& se : element.Children("sprite")) {
            const Attrs s(se);
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = Required(s, "name", "a sprite of " + where);
            sprite->texture = atlas.atlas;
            const std::string at = "sprite " + sprite->name;
            const std::vector<float> v = ParseList(s.AttributeOr("v", ""), at + " v");
            const std::vector<float> uv = ParseList(s.AttributeOr("uv", ""), at + " uv");
            const std::vector<float> t = ParseList(s.AttributeOr("t", ""), at + " t");
            // Both lists are flat x y pairs. A quad has 8 numbers in each, giving 4 vertices, and
            // 6 in the triangle list, giving 2 triangles. A sprite with none of the three lists
            // passes with an empty outline.
            if (v.size() % 2 != 0 || uv.size() != v.size()) {
                throw Refusal{at + ": the vertices and texture coordinates do not pair up"};
            }
            if (t.size() % 3 != 0) {
                throw Refusal{at + ": the triangle list is not a multiple of three"};
            }
            for (size_t i = 0; i < v.size(); i += 2) {
                sprite->vertices.emplace_back(v[i], v[i + 1]);
                sprite->uv.emplace_back(uv[i], uv[i + 1]);
            }
            // Needs the vertices filled in first, as each index is checked against their count:
            // with 4 vertices, 0 to 3 pass, and 4, -1 and 1.5 are refused.
            for (float index : t) {
                if (index < 0 || index >= static_cast<float>(sprite->vertices.size()) ||
                    index != static_cast<float>(static_cast<int>(index))) {
                    throw Refusal{at + ": a triangle names a vertex it does not have"};
                }
                sprite->triangles.push_back(static_cast<uint16_t>(index));
            }
            atlas.allSprites.push_back(std::move(sprite));
        }
        return atlas;
    }

    // Reads keys written as time:value, so "0:10 4:30" is value 10 at frame 0 and 30 at frame 4.
    // An absent attribute gives no keys, which Tween::Eval answers with its fallback.
    static std::vector<Value> Channel(const Attrs& e, std::string_view name, const std::string& where) {
        std::vector<Value> keys;
        const std::string text = e.AttributeOr(name, "");
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == ' ') {
                ++at;
                continue;
            }
            size_t end = text.find(' ', at);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string_view key = std::string_view(text).substr(at, end - at);
            const size_t colon = key.find(':');
            Value value;
            if (colon == std::string_view::npos || !ParseFloat(key.substr(0, colon), value.time) ||
                !ParseFloat(key.substr(colon + 1), value.value)) {
                throw Refusal{where + ": the tween key \"" + std::string(key) + "\" is not time:value"};
            }
            // Tween::Eval looks for the time between neighbouring keys, so they must be in order.
            // Two keys at the same time are refused as well.
            if (!keys.empty() && value.time <= keys.back().time) {
                throw Refusal{where + ": the tween keys of " + std::string(name) +
                              " are not in ascending time"};
            }
            keys.push_back(value);
            at = end;
        }
        return keys;
    }

    std::shared_ptr<InternalSymbol> ReadSymbol(const platform::XmlElement& element) {
        const Attrs e(element);
        auto symbol = std::make_shared<InternalSymbol>();
        // Objects refer to a symbol without the suffix: the instance "ball" finds the symbol named
        // "ball.xml".
        symbol->name = Required(e, "name", "a symbol");
        // Taken from the document as it stands; InternalSymbol::HasMotionTween is not run here to
        // confirm it.
        symbol->hasMotionTween = Flag(e, "tween", false);
        for (const platform::XmlElement& layerElement : element.Children("layer")) {
            const Attrs le(layerElement);
            // The reference stays valid through the loop body because no other layer is added
            // until the next turn. The same holds for `frame` below.
            InternalLayer& layer = symbol->layers.emplace_back();
            layer.name = le.AttributeOr("name", "");
            layer.sound = Flag(le, "sound", false);
            layer.guide = Flag(le, "guide", false);
            layer.visible = Flag(le, "visible", true);
            const std::string where = symbol->name + " layer " + layer.name;
            for (const platform::XmlElement& frameElement : layerElement.Children("frame")) {
                const Attrs fe(frameElement);
                InternalFrame& frame = layer.frames.emplace_back();
                frame.index = Integer(fe, "index", 0, where);
                frame.duration = Integer(fe, "duration", 0, where);
                // A length of 0 is allowed; such a span covers no time.
                if (frame.index < 0 || frame.duration < 0) {
                    throw Refusal{where + ": a span starts before 0 or has a negative length"};
                }
                frame.name = fe.AttributeOr("label", "");
                frame.soundName = fe.AttributeOr("sound", "");
                const std::string at = where + " frame " + std::to_string(frame.index);
                // Without this element the span's tween stays null. An element without keys still
                // makes a Tween, so a non-null pointer does not mean that something moves; IsValid
                // tells.
                if (platform::XmlElement tweenElement = frameElement.FirstChild("tween")) {
                    const Attrs te(tweenElement);
                    auto tween = std::make_shared<Tween>();
                    tween->motionX = Channel(te, "motionX", at);
                    tween->motionY = Channel(te, "motionY", at);
                    tween->rotation = Channel(te, "rotation", at);
                    tween->scaleX = Channel(te, "scaleX", at);
                    tween->scaleY = Channel(te, "scaleY", at);
                    tween->skewX = Channel(te, "skewX", at);
                    tween->skewY = Channel(te, "skewY", at);
                    tween->alpha = Channel(te, "alpha", at);
                    frame.tween = std::move(tween);
                }
                for (const platform::XmlElement& oe : frameElement.Children("object")) {
                    // ReadObject does not know where its object sits, so the place is added here.
                    // A full message reads "a.xml layer L frame 3 object ball: loop 5 is none of
                    // 0, 1 and 2".
                    try {
                        frame.objects.push_back(ReadObject(oe));
                    } catch (const Refusal& refusal) {
                        throw Refusal{at + " object " + oe.AttributeOr("instance", "") + refusal.reason};
                    }
                }
            }
        }
        return symbol;
    }

    /// Faults name the attribute; the caller adds where the object is.
    static InternalInstance ReadObject(const platform::XmlElement& element) {
        const Attrs e(element);
        InternalInstance o;
        o.instancename = e.AttributeOr("instance", "");
        o.name = e.AttributeOr("name", "");
        // Left empty on purpose: messages built from it start with the colon that follows the
        // object's name in ReadSymbol's text.
        const std::string at;
        o.localPosition = Vector(e, "pos", glm::vec3(0), at);
        o.localScale = Vector(e, "scale", glm::vec3(1), at);
        o.localRotation = Number(e, "rot", 0, at);
        o.firstFrame = Number(e, "first", 0, at);
        const int loop = Integer(e, "loop", 1, at);
        // Checked before the cast so that o.loop holds only the three named values of Fla::Loop.
        if (loop < 0 || loop > 2) {
            throw Refusal{at + ": loop " + std::to_string(loop) + " is none of 0, 1 and 2"};
        }
        o.loop = static_cast<Fla::Loop>(loop);
        o.cacheBitmap = e.AttributeOr("bitmap", "");
        // A non-empty font is what makes the object a text; IsSymbol and the search for cycles
        // both go by it.
        o.font = e.AttributeOr("font", "");
        o.text = e.AttributeOr("text", "");
        o.size = Integer(e, "size", 0, at);
        o.alignment = e.AttributeOr("align", "left");
        if (std::optional<std::string> box = e.Attribute("box")) {
            const std::vector<float> b = ParseList(*box, "box");
            // The box is given whole or not at all; without it the four fields stay 0.
            if (b.size() != 4) {
                throw Refusal{at + ": box is not left top width height"};
            }
            o.left = b[0], o.top = b[1], o.width = b[2], o.height = b[3];
        }
        if (std::optional<std::string> color = e.Attribute("color")) {
            const std::vector<float> c = ParseList(*color, "color");
            if (c.size() != 3 && c.size() != 4) {
                throw Refusal{at + ": color is not r g b a"};
            }
            // Three numbers mean an opaque colour: "1 0 0" gets an alpha of 1.
            o.color = platform::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
        }
        return o;
    }

    /// The drawing and the private copies recurse into nested symbols; a cycle would never end.
    static void CheckNoSymbolContainsItself(const std::vector<std::shared_ptr<InternalSymbol>>& symbols) {
        // The keys are views into the symbols' own names, which stay put while `symbols` is alive.
        // emplace keeps the first of two equal names, so lookups lead to that one.
        std::unordered_map<std::string_view, size_t> index;
        for (size_t i = 0; i < symbols.size(); ++i) {
            index.emplace(symbols[i]->name, i);
        }
        std::vector<int> state(symbols.size(), 0);  // 0 unseen, 1 on the path, 2 done
        std::string scratch;
        // Depth-first walk along the objects' references. It takes itself as a parameter because a
        // lambda cannot name itself.
        auto visit = [&](auto& self, size_t i) -> void {
            state[i] = 1;
            for (const InternalLayer& l : symbols[i]->layers) {
                for (const InternalFrame& f : l.frames) {
                    for (const InternalInstance& o : f.objects) {
                        // A text's instancename is an identifier and not a symbol, so it must not
                        // be followed even if a symbol has the same name.
                        if (!o.font.empty()) {
                            continue;
                        }
                        scratch.assign(o.instancename).append(".xml");
                        auto found = index.find(scratch);
                        // No symbol has this name, as with a bitmap, so there is nothing to walk
                        // into.
                        if (found == index.end()) {
                            continue;
                        }
                        // State 1 means the walk is still inside that symbol. If a.xml holds b and
                        // b.xml holds a, the walk from a marks both 1, meets a again and refuses
                        // the library.
                        if (state[found->second] == 1) {
                            throw Refusal{"the symbol " + symbols[found->second]->name + " contains itself"};
                        }
                        if (state[found->second] == 0) {
                            self(self, found->second);
                        }
                    }
                }
            }
            // Done rather than unseen: a symbol used in many places is walked once, and meeting it
            // again by another route is not a cycle.
            state[i] = 2;
        };
        // Each unseen symbol starts a walk of its own, so cycles that no other symbol leads to are
        // found too.
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (state[i] == 0) {
                visit(visit, i);
            }
        }
    }

    const platform::Content* content_;
};

}  // namespace

// Reports a failed parse or a Refusal through result.error and leaves the library empty in both
// cases. `content` may be null when only the records are needed.
LibraryReadResult ReadLibrary(std::string_view xml, const platform::Content* content) {
    LibraryReadResult result;
    platform::XmlDocument doc;
    platform::XmlLimits limits;
    // 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB.
    limits.maxBytes = 64u << 20;  // the library is the largest document of the game
    if (platform::XmlParseResult parsed = doc.Parse(xml, limits); !parsed) {
        result.error = "library.xml: " + parsed.error;
        return result;
    }
    try {
        result.library = Reader(content).Read(doc.Root());
    } catch (const Refusal& refusal) {
        result.error = "library.xml: " + refusal.reason;
        result.library = Library();
    }
    return result;
}

// Returns an empty string on success and otherwise a message saying what failed.
std::string LoadContent(FLALoader& loader, const platform::Content& content) {
    std::optional<std::vector<uint8_t>> bytes = content.Read(kLibraryFile);
    if (!bytes) {
        return std::string(kLibraryFile) + " is missing";
    }
    LibraryReadResult read =
        ReadLibrary(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &content);
    if (!read.Ok()) {
        return read.error;
    }
    std::optional<std::vector<uint8_t>> texts = content.Read(kTextsFile);
    if (!texts) {
        return std::string(kTextsFile) + " is missing";
    }
    // Both documents have been read by now, so a failure above leaves the loader as it was. The
    // records are moved out, and read.library must not be used afterwards.
    loader.fla = std::move(read.library.fla);
    loader.timelineToLoad = std::move(read.library.timeline);
    loader.loadedSymbols = std::move(read.library.symbols);
    loader.bitmaps = std::move(read.library.bitmaps);
    loader.atlases = std::move(read.library.atlases);
    loader.soundEffects = std::move(read.library.sounds);
    loader.lockit.assign(texts->begin(), texts->end());
    // A font source set in FLALoader::osFonts takes the place of the platform's own.
    OsFontSource& fonts = FLALoader::osFonts != nullptr ? *FLALoader::osFonts : PlatformOsFonts();
    loader.font = fonts.CreateFont(kAuthoredFont, FLALoader::kGlyphSize);
    // A missing font is only logged, and loading still succeeds; code that uses loader.font must
    // allow for it being empty.
    if (!loader.font) {
        platform::DebugLog("The font {0} is not installed; texts use the system's fonts", kAuthoredFont[0]);
    }
    return {};
}

}  // namespace animation
