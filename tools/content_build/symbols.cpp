/*
 * Turns parsed symbol descriptions into Symbol values and checks how they refer to one another.
 * AddFile gathers templates and symbols from the files, and ReadAll then expands templates and
 * passes each result to ReadSymbol, which goes down through layers, spans and placed objects.
 * Expansion waits for ReadAll, so a template may stand in a later file than the symbol that uses
 * it. LinkSymbols comes last and needs the complete list, because it looks up placed symbols by
 * name. Problems are thrown as a Fault that carries the line of the description.
 */
#include "symbols.h"

#include <algorithm>
#include <functional>

#include "tween_line.h"

namespace content {
namespace {

// These lists are the keys allowed at each level. A new key must be added here as well as in the
// function that reads it. kSpanKeys also decides in ReadSymbol whether a symbol is written as a
// single frame.
const std::vector<std::string> kSpanKeys{"at", "len", "label", "sound", "place", "tween"};
const std::vector<std::string> kLayerKeys{"name", "kind", "visible", "frames"};
const std::vector<std::string> kPlacedKeys{"symbol", "bitmap", "text",  "name",  "pos",   "x",
                                           "y",      "z",      "scale", "rot",   "first", "loop",
                                           "say",    "size",   "box",   "align", "color", "font"};
const std::vector<std::string> kTweenKeys{"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"};
const std::vector<std::string> kTextOnly{"say", "size", "box", "align", "color", "font"};
const std::vector<std::string> kSymbolOnly{"first", "loop"};

// A frame's keys are allowed on the symbol itself, for the short form with one frame. The keys
// 'use' and 'with' are absent because Expand has taken them out by then.
std::vector<std::string> SymbolKeys() {
    std::vector<std::string> keys{"layers", "frames"};
    keys.insert(keys.end(), kSpanKeys.begin(), kSpanKeys.end());
    return keys;
}

// Returns its argument, so that a check can stand inside an expression such as a loop over the
// entries. The reference lives as long as the caller's value.
const Value& ExpectMap(const Value& v, const std::string& what) {
    if (!v.IsMap()) {
        throw Fault(v.where, what + " must be a map of keys");
    }
    return v;
}

const Value& ExpectList(const Value& v, const std::string& what) {
    if (!v.IsSequence()) {
        throw Fault(v.where, what + " must be a list");
    }
    return v;
}

// Checks the count before reading the items, so callers may index up to least - 1 without a test
// of their own. The message says "4 numbers" when the bounds agree and "2 to 3 numbers" when they
// differ.
std::vector<float> ReadNumbers(const Value& v, size_t least, size_t most, const std::string& what) {
    if (!v.IsSequence() || v.items.size() < least || v.items.size() > most) {
        throw Fault(v.where, what + " must be a list of " + std::to_string(least) +
                                 (least == most ? "" : " to " + std::to_string(most)) + " numbers");
    }
    std::vector<float> out;
    for (const auto& item : v.items) {
        out.push_back(ReadNumber(item, what));
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Setting this bit turns an upper-case letter into its lower-case form, so 'F' and 'f' both
    // give 15.
    c = static_cast<char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Takes a list of three or four numbers or a hex string; without a fourth part the colour is
// opaque. "#ff8000" gives 1, about 0.502, 0 and 1.
std::array<float, 4> ReadColor(const Value& v) {
    if (v.IsSequence()) {
        auto n = ReadNumbers(v, 3, 4, "a colour");
        return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }
    const std::string& s = ReadString(v, "a colour");
    std::array<float, 4> c{0, 0, 0, 1};
    bool good = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // The length is 7 or 9 here, so a digit at i has a partner at i + 1. The pair at i = 3 goes to
    // channel 1. A bad digit clears good, which ends the loop and leads to the fault below.
    for (size_t i = 1; good && i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        good = hi >= 0 && lo >= 0;
        c[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!good) {
        throw Fault(v.where,
                    "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1, not '" + s + "'");
    }
    return c;
}

// The word must match one of the choices exactly, including case; the fault lists them all.
std::string ReadChoice(const Value& v, const std::vector<std::string>& choices, const std::string& what) {
    const std::string& s = ReadString(v, what);
    if (std::find(choices.begin(), choices.end(), s) == choices.end()) {
        std::string list;
        for (const auto& c : choices) {
            list += (list.empty() ? "" : ", ") + c;
        }
        throw Fault(v.where, what + " is one of " + list + ", not '" + s + "'");
    }
    return s;
}

// Finds the kind first, because the kind decides which other keys are allowed and which defaults
// apply. Position, scale and rotation are common to the three kinds. Whether the named symbol
// exists is left to LinkSymbols, since it may not have been read yet.
Placed ReadPlaced(const Value& v) {
    ExpectMap(v, "a placed object");
    CheckKeys(v, kPlacedKeys, "a placed object");
    Placed p;
    p.where = v.where;
    int kinds = 0;
    for (auto [key, kind] : {std::pair{"symbol", PlacedKind::Symbol}, std::pair{"bitmap", PlacedKind::Bitmap},
                             std::pair{"text", PlacedKind::Text}}) {
        if (const Value* ref = v.Find(key)) {
            ++kinds;
            p.kind = kind;
            p.ref = ReadString(*ref, std::string("'") + key + "'");
            // Moves the object's line to that of the reference, so that a later fault about an
            // unknown name points at the name itself.
            p.where = ref->where;
            if (p.ref.empty()) {
                throw Fault(ref->where, std::string("'") + key + "' needs a name");
            }
        }
    }
    if (kinds != 1) {
        throw Fault(v.where, "a placed object names exactly one of symbol, bitmap or text");
    }
    // A key of another kind is refused, since it would otherwise be dropped without a word, for
    // example 'size' on a picture.
    for (const auto& e : v.entries) {
        bool textOnly = std::find(kTextOnly.begin(), kTextOnly.end(), e.key) != kTextOnly.end();
        bool symbolOnly = std::find(kSymbolOnly.begin(), kSymbolOnly.end(), e.key) != kSymbolOnly.end();
        if ((textOnly && p.kind != PlacedKind::Text) || (symbolOnly && p.kind != PlacedKind::Symbol)) {
            throw Fault(e.where, "'" + e.key + "' belongs to " + (textOnly ? "a text" : "a nested symbol"));
        }
    }
    if (const Value* n = v.Find("name")) {
        p.name = ReadString(*n, "'name'");
    }
    if (const Value* pos = v.Find("pos")) {
        if (v.Find("x") || v.Find("y") || v.Find("z")) {
            throw Fault(pos->where, "give either pos or x and y, not both");
        }
        // Two numbers leave z at its default of 0.
        auto n = ReadNumbers(*pos, 2, 3, "'pos'");
        std::copy(n.begin(), n.end(), p.pos.begin());
    }
    // The axes are read one by one, so giving only 'y' leaves x and z at 0.
    for (int axis = 0; axis < 3; ++axis) {
        const std::string key(1, "xyz"[axis]);
        if (const Value* c = v.Find(key)) {
            p.pos[axis] = ReadNumber(*c, "'" + key + "'");
        }
    }
    if (const Value* s = v.Find("scale")) {
        if (s->IsScalar()) {
            // A single number scales x and y alike and leaves z at 1, as a list of two does.
            p.scale[0] = p.scale[1] = ReadNumber(*s, "'scale'");
        } else {
            auto n = ReadNumbers(*s, 2, 3, "'scale'");
            std::copy(n.begin(), n.end(), p.scale.begin());
        }
    }
    if (const Value* r = v.Find("rot")) {
        p.rot = ReadNumber(*r, "'rot'");
    }
    if (const Value* f = v.Find("first")) {
        p.first = ReadNumber(*f, "'first'");
        if (p.first < 0) {
            throw Fault(f->where, "'first' cannot be before frame 0");
        }
    }
    if (const Value* l = v.Find("loop")) {
        auto word = ReadChoice(*l, {"loop", "once", "single"}, "'loop'");
        // ReadChoice has let through three words, so what is left at the end is "single". Without
        // the key the object keeps the default, Loop::Loop.
        p.loop = word == "loop" ? Loop::Loop : word == "once" ? Loop::Once : Loop::Single;
    }
    // The text defaults are set here and not in Placed, so symbols and pictures keep these fields
    // empty.
    if (p.kind == PlacedKind::Text) {
        p.font = kDefaultFont;
        p.size = 40;
        p.align = "center";
        p.color = kInk;
        if (const Value* f = v.Find("font")) {
            p.font = ReadString(*f, "'font'");
            if (p.font.empty()) {
                throw Fault(f->where, "'font' cannot be empty");
            }
        }
        if (const Value* s = v.Find("say")) {
            p.say = ReadString(*s, "'say'");
        }
        if (const Value* s = v.Find("size")) {
            p.size = ReadInteger(*s, "'size'");
            if (p.size <= 0) {
                throw Fault(s->where, "'size' must be above 0");
            }
        }
        // The default box is centred on the object's position and follows the size, so the size
        // must be read first. Size 40 gives half = 30 and the box -200, -30, 400, 60.
        float half = static_cast<float>(p.size) * 0.75f;
        p.box = {-200, -half, 400, 2 * half};
        if (const Value* b = v.Find("box")) {
            auto n = ReadNumbers(*b, 4, 4, "'box' (left, top, width, height)");
            std::copy(n.begin(), n.end(), p.box.begin());
        }
        if (const Value* a = v.Find("align")) {
            p.align = ReadChoice(*a, {"left", "center", "right"}, "'align'");
        }
        if (const Value* c = v.Find("color")) {
            p.color = ReadColor(*c);
        }
    }
    return p;
}

// Each channel is a line of text that ReadTweenLine turns into keys; the line's own position goes
// along for its faults.
void ReadTween(const Value& v, Span& span) {
    ExpectMap(v, "'tween'");
    CheckKeys(v, kTweenKeys, "a tween");
    // 'scale' sets both axes, so beside scaleX or scaleY the result would depend on the order of
    // the keys.
    if (v.Find("scale") && (v.Find("scaleX") || v.Find("scaleY"))) {
        throw Fault(v.Find("scale")->where, "give either scale or scaleX and scaleY, not both");
    }
    Tween& t = span.tween;
    for (const auto& e : v.entries) {
        auto keys = ReadTweenLine(ReadString(e.value, "a tween channel"), e.value.where);
        if (e.key == "x") {
            t.motionX = keys;
        } else if (e.key == "y") {
            t.motionY = keys;
        } else if (e.key == "rotation") {
            t.rotation = keys;
        } else if (e.key == "scale") {
            t.scaleX = t.scaleY = keys;
        } else if (e.key == "scaleX") {
            t.scaleX = keys;
        } else if (e.key == "scaleY") {
            t.scaleY = keys;
        } else {
            // Of the names in kTweenKeys only alpha is left here.
            t.alpha = keys;
        }
    }
    // Set even for a map without channels. LinkSymbols therefore also asks IsValid before it
    // counts the span as motion.
    span.hasTween = true;
}

// defaultIndex is the first frame after the span before, or 0 for the first span. With 5, 'at: 8'
// leaves a gap at frames 5 to 7, while 'at: 3' would overlap and is refused. Without 'at' the span
// follows on directly, and without 'len' it lasts one frame.
Span ReadSpan(const Value& v, int defaultIndex) {
    ExpectMap(v, "a frame");
    CheckKeys(v, kSpanKeys, "a frame");
    Span s;
    s.where = v.where;
    s.index = defaultIndex;
    if (const Value* at = v.Find("at")) {
        s.index = ReadInteger(*at, "'at'");
        if (s.index < 0) {
            throw Fault(at->where, "'at' cannot be before frame 0");
        }
        if (s.index < defaultIndex) {
            throw Fault(at->where, "this frame starts at " + std::to_string(s.index) +
                                       ", inside the frame before it, which ends at " +
                                       std::to_string(defaultIndex));
        }
    }
    if (const Value* len = v.Find("len")) {
        s.duration = ReadInteger(*len, "'len'");
        if (s.duration < 1) {
            throw Fault(len->where, "'len' must be at least 1 frame");
        }
    }
    if (const Value* label = v.Find("label")) {
        s.label = ReadString(*label, "'label'");
    }
    if (const Value* sound = v.Find("sound")) {
        s.sound = ReadString(*sound, "'sound'");
        s.soundWhere = sound->where;
    }
    if (const Value* place = v.Find("place")) {
        // One object may be given directly as a map, without a list around it.
        if (place->IsMap()) {
            s.objects.push_back(ReadPlaced(*place));
        } else {
            for (const auto& item : ExpectList(*place, "'place'").items) {
                s.objects.push_back(ReadPlaced(item));
            }
        }
    }
    if (const Value* tween = v.Find("tween")) {
        ReadTween(*tween, s);
    }
    return s;
}

// Carries the end of each span to the next one, so the spans come out in rising order without
// overlap. A span of 5 frames followed by one at 10 with 3 frames covers 0 to 4 and 10 to 12, and
// the next starts at 13 by default.
std::vector<Span> ReadSpans(const Value& frames) {
    std::vector<Span> spans;
    int next = 0;
    for (const auto& item : ExpectList(frames, "'frames'").items) {
        spans.push_back(ReadSpan(item, next));
        next = spans.back().index + spans.back().duration;
    }
    return spans;
}

// The number counts from 1 and serves as the default name. A layer without 'frames' is kept with
// no spans.
Layer ReadLayer(const Value& v, int number) {
    ExpectMap(v, "a layer");
    CheckKeys(v, kLayerKeys, "a layer");
    Layer layer;
    layer.name = "layer " + std::to_string(number);
    if (const Value* n = v.Find("name")) {
        layer.name = ReadString(*n, "'name'");
    }
    if (const Value* k = v.Find("kind")) {
        auto kind = ReadChoice(*k, {"normal", "sound", "guide"}, "a layer's 'kind'");
        // Both flags come from one word, so a layer cannot be a sound layer and a guide at once.
        layer.sound = kind == "sound";
        layer.guide = kind == "guide";
    }
    if (const Value* vis = v.Find("visible")) {
        layer.visible = ReadBool(*vis, "'visible'");
    }
    if (const Value* frames = v.Find("frames")) {
        layer.spans = ReadSpans(*frames);
    }
    return layer;
}

}  // namespace

// Stores descriptions without expanding them; apart from names and the map shape, their content is
// checked later. Templates and symbols add up over the calls, so a name repeated in another file
// is a fault too. An empty file, or an empty 'templates' or 'symbols' section, is accepted.
void SymbolReader::AddFile(const Value& root) {
    if (root.kind == Value::Kind::Null) {
        return;
    }
    ExpectMap(root, "a symbol file");
    CheckKeys(root, {"templates", "symbols"}, "a symbol file");
    if (const Value* t = root.Find("templates")) {
        if (t->kind != Value::Kind::Null) {
            for (const auto& e : ExpectMap(*t, "'templates'").entries) {
                if (templates_.count(e.key)) {
                    throw Fault(e.where, "the template '" + e.key + "' is defined twice (first at " +
                                             templates_.at(e.key).where.file + ":" +
                                             std::to_string(templates_.at(e.key).where.line) + ")");
                }
                ExpectMap(e.value, "the template '" + e.key + "'");
                Value named = e.value;
                // The copy takes the line of the template's name, which the fault for a second
                // definition reports as the first place.
                named.where = e.where;
                templates_.emplace(e.key, std::move(named));
            }
        }
    }
    if (const Value* s = root.Find("symbols")) {
        if (s->kind != Value::Kind::Null) {
            for (const auto& e : ExpectMap(*s, "'symbols'").entries) {
                // Names ending in .png are kept for pictures, whose keys from BitmapKey must not
                // name a symbol.
                if (e.key.empty() || e.key.ends_with(".png")) {
                    throw Fault(e.where, "a symbol's name cannot be empty or end in .png");
                }
                for (const auto& other : symbols_) {
                    if (other.name == e.key) {
                        throw Fault(e.where, "the symbol '" + e.key + "' is defined twice (first at " +
                                                 other.description.where.file + ":" +
                                                 std::to_string(other.description.where.line) + ")");
                    }
                }
                Value described = e.value;
                // A name with nothing after it becomes an empty map, which ReadSymbol reads as a
                // symbol without layers.
                if (described.kind == Value::Kind::Null) {
                    described.kind = Value::Kind::Map;
                }
                described.where = e.where;
                symbols_.push_back({e.key, std::move(described)});
            }
        }
    }
}

// Resolves 'use' and 'with' until a plain description is left. using_ holds the templates being
// expanded, outermost first; the caller starts with an empty list. A description without 'use'
// comes back as a copy.
Value SymbolReader::Expand(const Value& description, std::vector<std::string>& using_) const {
    ExpectMap(description, "a symbol");
    const Value* use = description.Find("use");
    const Value* with = description.Find("with");
    if (!use) {
        if (with) {
            throw Fault(with->where, "'with' gives a template's parameters, but there is no 'use'");
        }
        return description;
    }
    const std::string& name = ReadString(*use, "'use'");
    auto found = templates_.find(name);
    if (found == templates_.end()) {
        std::vector<std::string> known;
        for (const auto& [k, _] : templates_) {
            known.push_back(k);
        }
        auto near = Suggest(name, known);
        throw Fault(use->where, "no template is named '" + name + "'" +
                                    (near.empty() ? "" : " (did you mean '" + near + "'?)"));
    }
    // The list holds the templates still open, so this catches a template that reaches itself
    // through others, and the recursion ends.
    if (std::find(using_.begin(), using_.end(), name) != using_.end()) {
        throw Fault(use->where, "the template '" + name + "' uses itself");
    }
    const Value& tmpl = found->second;

    // Parameters: a list of names that must be given, or a map of names to defaults.
    std::map<std::string, Value> arguments;
    // arguments starts with the defaults, and required holds the names that have none.
    std::vector<std::string> required;
    if (const Value* params = tmpl.Find("params")) {
        if (params->IsSequence()) {
            for (const auto& p : params->items) {
                required.push_back(ReadString(p, "a parameter's name"));
            }
        } else if (params->IsMap()) {
            for (const auto& e : params->entries) {
                // A parameter with nothing after its name counts as required, not as one with an
                // empty default.
                if (e.value.kind == Value::Kind::Null) {
                    required.push_back(e.key);
                } else {
                    arguments[e.key] = e.value;
                }
            }
        } else if (params->kind != Value::Kind::Null) {
            throw Fault(params->where, "'params' is a list of names or a map of names to their defaults");
        }
    }
    if (with) {
        for (const auto& e : ExpectMap(*with, "'with'").entries) {
            if (!arguments.count(e.key) &&
                std::find(required.begin(), required.end(), e.key) == required.end()) {
                std::vector<std::string> known = required;
                for (const auto& [k, _] : arguments) {
                    known.push_back(k);
                }
                auto near = Suggest(e.key, known);
                throw Fault(e.where, "the template '" + name + "' has no parameter '" + e.key + "'" +
                                         (near.empty() ? "" : " (did you mean '" + near + "'?)"));
            }
            // Written over the defaults, which is why 'params' has to be read first.
            arguments[e.key] = e.value;
        }
    }
    for (const auto& r : required) {
        // This asks whether the parameter was given, not what it holds, so an explicit null in
        // 'with' is enough.
        if (!arguments.count(r)) {
            throw Fault(use->where, "the template '" + name + "' needs the parameter '" + r + "' in 'with'");
        }
    }

    Value body;
    body.kind = Value::Kind::Map;
    body.where = tmpl.where;
    for (const auto& e : tmpl.entries) {
        // 'params' belongs to the template and is not a key that ReadSymbol accepts.
        if (e.key != "params") {
            body.entries.push_back(e);
        }
    }
    using_.push_back(name);
    // Arguments are filled in before the recursion, so the template's own 'use' and 'with' are
    // read with them in place.
    Value expanded = Expand(Substitute(body, arguments), using_);
    using_.pop_back();

    // The symbol's own keys replace the template's.
    for (const auto& e : description.entries) {
        if (e.key == "use" || e.key == "with") {
            continue;
        }
        // A key is replaced whole, not merged: a symbol with its own 'place' loses the template's
        // objects but keeps its 'len'. A key of another form, such as 'frames' beside the
        // template's 'layers', is added, and ReadSymbol then refuses the mixture.
        auto same = std::find_if(expanded.entries.begin(), expanded.entries.end(),
                                 [&](const Value::Entry& x) { return x.key == e.key; });
        if (same != expanded.entries.end()) {
            *same = e;
        } else {
            expanded.entries.push_back(e);
        }
    }
    // Faults about the symbol as a whole should point at the symbol and not at its template.
    expanded.where = description.where;
    return expanded;
}

std::vector<Symbol> SymbolReader::ReadAll() const {
    std::vector<Symbol> out;
    for (const auto& s : symbols_) {
        // A fresh list for each symbol, since several symbols may use the same template.
        std::vector<std::string> using_;
        out.push_back(ReadSymbol(s.name, Expand(s.description, using_)));
    }
    return out;
}

// Accepts three forms: a list of layers, the frames of one layer, or the keys of one frame. The
// shorter two are wrapped into a single layer called "layer 1", so later code sees one shape. With
// none of them the symbol has no layers.
Symbol ReadSymbol(const std::string& name, const Value& description) {
    ExpectMap(description, "the symbol '" + name + "'");
    CheckKeys(description, SymbolKeys(), "the symbol '" + name + "'");
    Symbol symbol;
    symbol.name = name;
    symbol.where = description.where;
    const Value* layers = description.Find("layers");
    const Value* frames = description.Find("frames");
    bool spanKeys =
        std::any_of(kSpanKeys.begin(), kSpanKeys.end(), [&](auto& k) { return description.Find(k); });
    // Counts the forms in use, where several frame keys together count as one.
    if ((layers ? 1 : 0) + (frames ? 1 : 0) + (spanKeys ? 1 : 0) > 1) {
        throw Fault(description.where, "the symbol '" + name +
                                           "' mixes forms: give 'layers', or one layer's 'frames', "
                                           "or one frame's keys");
    }
    if (layers) {
        int number = 1;
        for (const auto& item : ExpectList(*layers, "'layers'").items) {
            symbol.layers.push_back(ReadLayer(item, number++));
        }
    } else if (frames) {
        Layer layer;
        layer.name = "layer 1";
        layer.spans = ReadSpans(*frames);
        symbol.layers.push_back(std::move(layer));
    } else if (spanKeys) {
        Layer layer;
        layer.name = "layer 1";
        Value span = description;
        span.entries.erase(std::remove_if(span.entries.begin(), span.entries.end(),
                                          [](const Value::Entry& e) {
                                              return std::find(kSpanKeys.begin(), kSpanKeys.end(), e.key) ==
                                                     kSpanKeys.end();
                                          }),
                           span.entries.end());
        // With default index 0 the frame starts at 0 unless it has an 'at'.
        layer.spans.push_back(ReadSpan(span, 0));
        symbol.layers.push_back(std::move(layer));
    }
    return symbol;
}

// Works in three passes whose order matters. The first proves that placed symbols exist, so the
// later ones may use byName.at without a check. The second refuses loops, and the third, which
// would not end on a loop, fills in hasMotionTween. Names of pictures are not checked here.
void LinkSymbols(std::vector<Symbol>& symbols) {
    std::map<std::string, size_t> byName;
    for (size_t i = 0; i < symbols.size(); ++i) {
        byName.emplace(symbols[i].name, i);
    }
    std::vector<std::string> names;
    names.reserve(symbols.size());
    for (const auto& s : symbols) {
        names.push_back(s.name);
    }
    for (const auto& s : symbols) {
        for (const auto& layer : s.layers) {
            for (const auto& span : layer.spans) {
                for (const auto& p : span.objects) {
                    if (p.kind == PlacedKind::Symbol && !byName.count(p.ref)) {
                        auto near = Suggest(p.ref, names);
                        throw Fault(p.where, "no symbol is named '" + p.ref + "'" +
                                                 (near.empty() ? "" : " (did you mean '" + near + "'?)"));
                    }
                }
            }
        }
    }

    // Depth-first through the placements; reaching a symbol still on the path closes a loop.
    enum State { Unseen, OnPath, Done };
    std::vector<State> state(symbols.size(), Unseen);
    std::vector<size_t> path;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(size_t)> visit = [&](size_t i) {
        state[i] = OnPath;
        path.push_back(i);
        for (const auto& layer : symbols[i].layers) {
            for (const auto& span : layer.spans) {
                for (const auto& p : span.objects) {
                    if (p.kind != PlacedKind::Symbol) {
                        continue;
                    }
                    size_t j = byName.at(p.ref);
                    if (state[j] == OnPath) {
                        std::string loop;
                        // The path may begin before the loop does, so the message starts at the
                        // repeated symbol. With the path menu, card, icon, an icon that places
                        // card gives "card > icon > card".
                        auto from = std::find(path.begin(), path.end(), j);
                        for (auto it = from; it != path.end(); ++it) {
                            loop += symbols[*it].name + " > ";
                        }
                        throw Fault(p.where, "the symbol '" + symbols[j].name + "' contains itself: " + loop +
                                                 symbols[j].name);
                    }
                    // A finished symbol is not walked again, however often it is placed.
                    if (state[j] == Unseen) {
                        visit(j);
                    }
                }
            }
        }
        // Marked done only after the symbols below it; marking it earlier would hide a loop that
        // leads back here.
        path.pop_back();
        state[i] = Done;
    };
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (state[i] == Unseen) {
            visit(i);
        }
    }

    // A symbol is tweened when one of its spans is, or when anything placed in it names a tweened
    // symbol; the loop check above makes this recursion finite.
    std::vector<int> tweened(symbols.size(), -1);
    std::function<bool(size_t)> has = [&](size_t i) -> bool {
        // -1 means not yet known; 0 and 1 are kept answers, so a symbol placed many times is
        // worked out once.
        if (tweened[i] >= 0) {
            return tweened[i] == 1;
        }
        bool result = false;
        for (const auto& layer : symbols[i].layers) {
            for (const auto& span : layer.spans) {
                if (span.hasTween && span.tween.IsValid()) {
                    result = true;
                }
                for (const auto& p : span.objects) {
                    // Once the answer is true, the search stops going into nested symbols.
                    if (!result && p.kind == PlacedKind::Symbol && has(byName.at(p.ref))) {
                        result = true;
                    }
                }
            }
        }
        tweened[i] = result ? 1 : 0;
        return result;
    };
    for (size_t i = 0; i < symbols.size(); ++i) {
        symbols[i].hasMotionTween = has(i);
    }
}

}  // namespace content
