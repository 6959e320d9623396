/*
 * Turns a LibraryContent into the bytes of library.xml by building a pugixml tree and saving it to
 * a string. WriteLibrary walks the pages, pictures, clips and symbols in that order and keeps the
 * order inside each list, sorting nothing. WritePlaced adds one object to a frame, while Join and
 * Channel turn numbers into attribute text. No state is kept between calls, so equal content gives
 * equal bytes.
 */
#include "library_xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

namespace content {
namespace {

// Writes the numbers with single spaces between them. The test against 0 also catches negative
// zero and replaces it with plain zero, so two equal values cannot differ in the file by a sign.
// fmt ignores the locale here and prints the shortest text that reads back as the same float.
template <typename Numbers>
std::string Join(const Numbers& numbers) {
    std::string out;
    for (float n : numbers) {
        out += (out.empty() ? "" : " ") + fmt::format("{}", n == 0 ? 0.0f : n);
    }
    return out;
}

// Writes keys as time:value pairs, so (0.5, 1.5) and (2.5, 0.25) become "0.5:1.5 2.5:0.25". A
// channel without keys gives an empty string.
std::string Channel(const std::vector<Key>& keys) {
    std::string out;
    for (const auto& k : keys) {
        out += (out.empty() ? "" : " ") + fmt::format("{}:{}", k.time, k.value == 0 ? 0.0f : k.value);
    }
    return out;
}

// Writes the attributes shared by the three kinds, then those of one kind. The strings made here
// are temporaries, which is fine because pugixml copies the text when an attribute is assigned.
void WritePlaced(pugi::xml_node frame, const Placed& p) {
    auto o = frame.append_child("object");
    // A picture is referred to by its key in the bitmap table, the same BitmapKey that
    // WriteLibrary writes there; a symbol or a text keeps its bare reference.
    o.append_attribute("instance") = (p.kind == PlacedKind::Bitmap ? BitmapKey(p.ref) : p.ref).c_str();
    if (!p.name.empty()) {
        o.append_attribute("name") = p.name.c_str();
    }
    if (p.kind == PlacedKind::Text) {
        o.append_attribute("font") = p.font.c_str();
        o.append_attribute("text") = p.say.c_str();
        o.append_attribute("size") = p.size;
        o.append_attribute("align") = p.align.c_str();
        o.append_attribute("box") = Join(p.box).c_str();
        o.append_attribute("color") = Join(p.color).c_str();
    }
    o.append_attribute("pos") = Join(p.pos).c_str();
    o.append_attribute("scale") = Join(p.scale).c_str();
    o.append_attribute("rot") = fmt::format("{}", p.rot).c_str();
    if (p.kind == PlacedKind::Symbol) {
        o.append_attribute("first") = fmt::format("{}", p.first).c_str();
        // The enum's numbers go into the file as they are, so renumbering Loop changes the format.
        o.append_attribute("loop") = static_cast<int>(p.loop);
    }
    if (p.kind == PlacedKind::Bitmap) {
        o.append_attribute("bitmap") = SpriteName(p.ref).c_str();
    }
}

}  // namespace

std::string BitmapKey(const std::string& picture) {
    return picture + ".png";
}

std::string SpriteName(const std::string& picture) {
    return std::string(kFla) + "_" + kTimeline + "_" + picture;
}

std::string WriteLibrary(const LibraryContent& content) {
    pugi::xml_document doc;
    auto root = doc.append_child("library");
    root.append_attribute("fla") = kFla;
    root.append_attribute("timeline") = kTimeline;
    root.append_attribute("version") = 1;
    for (const auto& page : content.pages) {
        auto atlas = root.append_child("atlas");
        atlas.append_attribute("file") = page.file.c_str();
        atlas.append_attribute("width") = page.width;
        atlas.append_attribute("height") = page.height;
        for (const auto& s : page.sprites) {
            auto sprite = atlas.append_child("sprite");
            sprite.append_attribute("name") = SpriteName(s.picture).c_str();
            sprite.append_attribute("v") = Join(s.vertices).c_str();
            sprite.append_attribute("uv") = Join(s.uv).c_str();
            // Two triangles that share the diagonal from corner 0 to corner 2. They rely on the
            // four corners being stored in order around the outline.
            sprite.append_attribute("t") = "0 1 2 0 2 3";
        }
    }
    for (const auto& picture : content.pictures) {
        auto bitmap = root.append_child("bitmap");
        bitmap.append_attribute("key") = BitmapKey(picture).c_str();
        bitmap.append_attribute("value") = picture.c_str();
    }
    for (const auto& clip : content.clips) {
        auto sound = root.append_child("sound");
        sound.append_attribute("name") = clip.name.c_str();
        sound.append_attribute("file") = clip.file.c_str();
    }
    for (const auto& symbol : content.symbols) {
        auto s = root.append_child("symbol");
        // The stored name carries ".xml", while the objects that place the symbol refer to it
        // without the ending.
        s.append_attribute("name") = (symbol.name + ".xml").c_str();
        s.append_attribute("tween") = symbol.hasMotionTween ? 1 : 0;
        for (const auto& layer : symbol.layers) {
            auto l = s.append_child("layer");
            l.append_attribute("name") = layer.name.c_str();
            l.append_attribute("sound") = layer.sound ? 1 : 0;
            l.append_attribute("guide") = layer.guide ? 1 : 0;
            l.append_attribute("visible") = layer.visible ? 1 : 0;
            for (const auto& span : layer.spans) {
                auto f = l.append_child("frame");
                f.append_attribute("index") = span.index;
                f.append_attribute("duration") = span.duration;
                if (!span.label.empty()) {
                    f.append_attribute("label") = span.label.c_str();
                }
                if (!span.sound.empty()) {
                    // The game plays the clip whose name this begins with, followed by ".wav".
                    f.append_attribute("sound") = (span.sound + ".wav").c_str();
                }
                // Once a span has a tween, its six channels are written, the empty ones as empty
                // attributes.
                if (span.hasTween) {
                    auto t = f.append_child("tween");
                    t.append_attribute("motionX") = Channel(span.tween.motionX).c_str();
                    t.append_attribute("motionY") = Channel(span.tween.motionY).c_str();
                    t.append_attribute("rotation") = Channel(span.tween.rotation).c_str();
                    t.append_attribute("scaleX") = Channel(span.tween.scaleX).c_str();
                    t.append_attribute("scaleY") = Channel(span.tween.scaleY).c_str();
                    t.append_attribute("alpha") = Channel(span.tween.alpha).c_str();
                }
                // The order is kept because the first object is the bottom one.
                for (const auto& p : span.objects) {
                    WritePlaced(f, p);
                }
            }
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

}  // namespace content
