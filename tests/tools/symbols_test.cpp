/*
 * Reads symbol files from YAML texts and checks the resulting symbols, or the exact fault with its
 * file and line. Read() names the texts f0, f1 and so on, gathers them in one reader, then reads
 * and links them all; FaultOf() wraps it and turns a thrown Fault into text. Templates may stand
 * in one file and be used in another, which is why kTemplates is passed as a file of its own.
 * Expected line numbers count from the first line of each text, so adding a line to one shifts
 * them.
 */
#include "symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content {
namespace {

// A text's place in the list decides its name: the second becomes symbols/f1.yaml, which the
// expected faults rely on.
std::vector<Symbol> Read(const std::vector<std::string>& files) {
    SymbolReader reader;
    int n = 0;
    for (const auto& text : files) {
        // All files go in before ReadAll, since a symbol may use a template from another file.
        reader.AddFile(ReadYamlText(text, "symbols/f" + std::to_string(n++) + ".yaml"));
    }
    auto symbols = reader.ReadAll();
    // Linking needs the complete list, because a symbol may place one that is defined after it.
    LinkSymbols(symbols);
    return symbols;
}

/// The fault that reading gives, as `file:line: message`.
std::string FaultOf(const std::vector<std::string>& files) {
    // Only a Fault is caught; any other exception escapes and fails the test. A clean read gives a
    // text that no expected fault begins with.
    try {
        Read(files);
    } catch (const Fault& f) {
        return f.what();
    }
    return "no fault";
}

// The reference points into the caller's vector, which must outlive it. A missing name throws, so
// the test stops there with the name.
const Symbol& Named(const std::vector<Symbol>& symbols, const std::string& name) {
    for (const auto& s : symbols) {
        if (s.name == name) {
            return s;
        }
    }
    throw std::runtime_error("no symbol " + name);
}

// A parameter whose default is null must be given by the user, as must those in a plain list such
// as that of still. The others fall back on their default. A doubled dollar sign stands for a
// single one, and framed hands its own icon on to button.
const char* const kTemplates = R"(templates:
  button:
    params: {icon: null, size: 1, where: [0, 0]}
    layers:
      - name: $icon layer
        frames:
          - len: 13
            label: press
            place:
              - bitmap: icon_$icon
                pos: $where
                scale: $size
              - text: menu_$icon
                say: "Costs $$5"
  still:
    params: [pic]
    len: 1
    place: {bitmap: $pic}
  framed:
    params: [icon]
    use: button
    with: {icon: $icon, size: 2}
)";

TEST(Symbols, TemplatesFillTheirParametersAndDefaults) {
    auto symbols = Read({kTemplates, R"(symbols:
  play:
    use: button
    with: {icon: play, where: [10, -20]}
  big:
    use: framed
    with: {icon: big}
  long:
    use: still
    with: {pic: p}
    len: 20
)"});
    const Symbol& play = Named(symbols, "play");
    ASSERT_EQ(play.layers.size(), 1u);
    EXPECT_EQ(play.layers[0].name, "play layer");
    const Span& span = play.layers[0].spans.at(0);
    EXPECT_EQ(span.label, "press");
    ASSERT_EQ(span.objects.size(), 2u);
    EXPECT_EQ(span.objects[0].kind, PlacedKind::Bitmap);
    EXPECT_EQ(span.objects[0].ref, "icon_play");
    // The argument is a whole list, put in place of $where; the third coordinate it leaves out
    // becomes 0.
    EXPECT_EQ(span.objects[0].pos, (std::array<float, 3>{10, -20, 0}));
    // play gives no size, so the default of 1 applies.
    EXPECT_EQ(span.objects[0].scale[0], 1);
    EXPECT_EQ(span.objects[1].say, "Costs $5");
    // The substituted name points at the line that gave the argument.
    EXPECT_EQ(span.objects[0].where.file, "symbols/f1.yaml");
    EXPECT_EQ(span.objects[0].where.line, 4);

    // A template that uses another passes its parameters on.
    const Symbol& big = Named(symbols, "big");
    // The name travels through two templates: big gives it to framed, which gives it to button.
    EXPECT_EQ(big.layers[0].spans[0].objects[0].ref, "icon_big");
    // The 2 comes from framed, in place of button's default of 1. A single number scales both
    // axes.
    EXPECT_EQ(big.layers[0].spans[0].objects[0].scale[1], 2);

    // The symbol's own keys take the place of the template's.
    EXPECT_EQ(Named(symbols, "long").layers.at(0).spans.at(0).duration, 20);
    // Here the symbol's frames come beside the template's layers: two forms at once.
    EXPECT_NE(
        FaultOf({kTemplates, "symbols:\n  own:\n    use: button\n    with: {icon: own}\n    frames: []\n"})
            .find("mixes forms"),
        std::string::npos);
}

TEST(Symbols, FramesFollowEachOtherAndObjectsTakeShorthands) {
    auto symbols = Read({R"(symbols:
  blob:
    frames:
      - len: 4
      - {}
      - at: 10
        len: 2
        place:
          symbol: dot
          x: 5
          rot: 15
          scale: [2, 3]
          loop: once
          first: 2
  dot:
    place: [{bitmap: dot}]
)"});
    const auto& spans = Named(symbols, "blob").layers.at(0).spans;
    // Frame 0 lasts 4, so the empty one follows at 4 with the default length of 1. The third names
    // its own start, 10, which leaves 5 to 9 uncovered.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].index, 0);
    EXPECT_EQ(spans[1].index, 4);
    EXPECT_EQ(spans[1].duration, 1);
    EXPECT_EQ(spans[2].index, 10);
    const Placed& p = spans[2].objects.at(0);
    // A lone x sets that coordinate and leaves the other two at 0.
    EXPECT_EQ(p.pos, (std::array<float, 3>{5, 0, 0}));
    // The depth scale stays 1 when only two numbers are given.
    EXPECT_EQ(p.scale, (std::array<float, 3>{2, 3, 1}));
    EXPECT_EQ(p.rot, 15);
    EXPECT_EQ(p.loop, Loop::Once);
    EXPECT_EQ(p.first, 2);
    // A place directly under the symbol, without layers or frames, makes one layer with one span
    // of length 1.
    EXPECT_EQ(Named(symbols, "dot").layers.at(0).spans.at(0).duration, 1);
}

TEST(Symbols, MotionTweenFlagReachesThroughNesting) {
    auto symbols = Read({R"(symbols:
  outer: {place: {symbol: middle}}
  middle: {place: {symbol: inner}}
  inner: {len: 6, tween: {alpha: "0:0 6:1"}}
  still: {place: {symbol: static_one}}
  static_one: {len: 6, tween: {}}
)"});
    // Only inner has a tween with keys. outer comes first in the file and is two levels away, so
    // the flag cannot depend on the order of definition.
    EXPECT_TRUE(Named(symbols, "outer").hasMotionTween);
    EXPECT_TRUE(Named(symbols, "middle").hasMotionTween);
    EXPECT_TRUE(Named(symbols, "inner").hasMotionTween);
    // A tween without keys animates nothing.
    EXPECT_FALSE(Named(symbols, "still").hasMotionTween);
    EXPECT_FALSE(Named(symbols, "static_one").hasMotionTween);
}

// Each row pairs the files to read with the start of the fault they must give. Where the reader
// can guess the meant word, the row includes its suggestion, so the wording of suggestions is held
// too.
TEST(Symbols, RefusalsNameTheFileAndLine) {
    struct Row {
        std::vector<std::string> files;
        std::string says;  // the start of the fault
    };
    const std::vector<Row> rows = {
        {{"symbols:\n  a:\n    frames:\n      - lenght: 3\n"},
         "symbols/f0.yaml:4: unknown key 'lenght' in a frame (did you mean 'len'?)"},
        {{"symbols:\n  a:\n    place:\n      - bitmap: x\n        sclae: 2\n"},
         "symbols/f0.yaml:5: unknown key 'sclae' in a placed object (did you mean 'scale'?)"},
        {{"symbol:\n  a: {}\n"}, "symbols/f0.yaml:1: unknown key 'symbol' in a symbol file"},
        {{"symbols:\n  a:\n    place: {symbol: b}\n  b:\n    place: {symbol: c}\n  c:\n    place: {symbol: "
          "a}\n"},
         "symbols/f0.yaml:7: the symbol 'a' contains itself: a > b > c > a"},
        {{"symbols:\n  a:\n    frames:\n      - place: {symbol: a}\n"},
         "symbols/f0.yaml:4: the symbol 'a' contains itself: a > a"},
        {{"symbols:\n  a:\n    place: {symbol: buton}\n  button: {}\n"},
         "symbols/f0.yaml:3: no symbol is named 'buton' (did you mean 'button'?)"},
        {{"symbols:\n  a: {len: 2}\n", "symbols:\n  a: {len: 3}\n"},
         "symbols/f1.yaml:2: the symbol 'a' is defined twice (first at symbols/f0.yaml:2)"},
        {{kTemplates, "symbols:\n  a:\n    use: buton\n"},
         "symbols/f1.yaml:3: no template is named 'buton' (did you mean 'button'?)"},
        {{kTemplates, "symbols:\n  a:\n    use: button\n"},
         "symbols/f1.yaml:3: the template 'button' needs the parameter 'icon'"},
        {{kTemplates, "symbols:\n  a:\n    use: button\n    with: {icon: a, sise: 2}\n"},
         "symbols/f1.yaml:4: the template 'button' has no parameter 'sise' (did you mean 'size'?)"},
        {{"templates:\n  t:\n    params: [a]\n    place: {bitmap: $b}\nsymbols:\n  s: {use: t, with: {a: "
          "1}}\n"},
         "symbols/f0.yaml:4: unknown parameter $b (this template takes a)"},
        {{"templates:\n  t:\n    use: t\nsymbols:\n  s: {use: t}\n"},
         "symbols/f0.yaml:3: the template 't' uses itself"},
        {{"symbols:\n  a:\n    frames:\n      - len: 5\n      - at: 3\n"},
         "symbols/f0.yaml:5: this frame starts at 3, inside the frame before it, which ends at 5"},
        {{"symbols:\n  a:\n    frames:\n      - len: 0\n"},
         "symbols/f0.yaml:4: 'len' must be at least 1 frame"},
        {{"symbols:\n  a:\n    place: {bitmap: x, say: hi}\n"}, "symbols/f0.yaml:3: 'say' belongs to a text"},
        {{"symbols:\n  a:\n    place: {bitmap: x, symbol: y}\n"},
         "symbols/f0.yaml:3: a placed object names exactly one of"},
        {{"symbols:\n  a:\n    place: {bitmap: x, pos: [1]}\n"},
         "symbols/f0.yaml:3: 'pos' must be a list of 2 to 3"},
        {{"symbols:\n  a:\n    place: {text: t, color: red}\n"}, "symbols/f0.yaml:3: a colour is"},
        {{"symbols:\n  a:\n    tween:\n      x: \"0:0 4:1 wobble\"\n"}, "symbols/f0.yaml:4: tween line"},
        {{"symbols:\n  a:\n    tween: {x: \"0:0\", scale: \"0:1\", scaleX: \"0:1\"}\n"},
         "symbols/f0.yaml:3: give either scale or scaleX"},
        {{"symbols:\n  a:\n    layers:\n      - kind: sounds\n"},
         "symbols/f0.yaml:4: a layer's 'kind' is one of"},
        {{"symbols:\n  a: {len: 2\n"}, "symbols/f0.yaml:3: bad YAML"},
        {{"symbols:\n  a: {len: 2}\n  a: {len: 3}\n"}, "symbols/f0.yaml:3: the key 'a' is given twice"},
    };
    for (const auto& row : rows) {
        // In the rows with two files, the last one holds the mistake.
        SCOPED_TRACE(row.files.back());
        std::string fault = FaultOf(row.files);
        // Only as many characters as the row gives are compared, so a row may leave out the end of
        // a long message. A fault shorter than the row still differs, and the full fault is
        // printed.
        EXPECT_EQ(fault.substr(0, row.says.size()), row.says) << fault;
    }
}

}  // namespace
}  // namespace content
