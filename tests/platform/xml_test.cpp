/*
 * Tests the XML document tree and the streaming reader on one shared sample level, on hand-written
 * faults and on randomly damaged text. The tree tests parse or build a document, edit it through
 * element handles, write it with ToString and parse the result again. An empty handle stands for
 * "no such element" and can be used further without a check. Failed parses must leave no root and
 * name a line, and the reader must end in End so that loops over it stop.
 */
#include "platform/xml/xml.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/text/utf8.h"
#include "platform/xml/xml_reader.h"

namespace platform {
namespace {

// Shared by the navigation, prefix, damage and streaming tests. A change here also changes the
// child counts and the token list expected there.
constexpr const char* kLevel = R"(<?xml version="1.0"?>
<!-- a level -->
<tiles>
  <valid valid="true" allDustCleared="true"/>
  <steps><steps color="0" x="1" y="2" direction="East"/></steps>
  <tile x="3" y="4" type="Soap" color="1"/>
  <tile x="5" y="6"/>
  <note>fish &amp; <![CDATA[<chips>]]></note>
</tiles>)";

// Uses EXPECT because the fatal ASSERT macros need a function returning void. After a failed parse
// the caller therefore still gets a document, one without a root.
XmlDocument Parsed(std::string_view text) {
    XmlDocument doc;
    const XmlParseResult r = doc.Parse(text);
    EXPECT_TRUE(r) << r.error;
    return doc;
}

TEST(Xml, NavigatesAParsedDocument) {
    const XmlDocument doc = Parsed(kLevel);
    const XmlElement root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Name(), "tiles");
    // Counts elements only: the whitespace between them is not a child.
    EXPECT_EQ(root.Children().size(), 5u);

    const auto tiles = root.Children("tile");
    ASSERT_EQ(tiles.size(), 2u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Attributes keep the order in which they were written.
    EXPECT_EQ(tiles[0].Attributes(), (Pairs{{"x", "3"}, {"y", "4"}, {"type", "Soap"}, {"color", "1"}}));
    // A missing attribute is nullopt, which keeps it apart from one that is present but empty.
    EXPECT_EQ(tiles[1].Attribute("type"), std::nullopt);
    EXPECT_EQ(tiles[1].AttributeOr("type", "none"), "none");
    EXPECT_EQ(tiles[0].Parent(), root);
    EXPECT_FALSE(root.Parent());

    EXPECT_EQ(root.FirstChild("steps").FirstChild().Attribute("direction"), "East");
    EXPECT_EQ(root.FirstChild().Name(), "valid");
    // The resolved entity and the CDATA section are joined into one text: "fish & " and "<chips>".
    EXPECT_EQ(root.FirstChild("note").Text(), "fish & <chips>");
    EXPECT_FALSE(root.FirstChild("missing"));
    // A lookup on an empty handle gives another empty handle, so chains need no check at each
    // step.
    EXPECT_FALSE(root.FirstChild("missing").FirstChild("deeper"));
}

TEST(Xml, EditsAndWritesWhatReadsBackExactly) {
    XmlDocument doc;
    XmlElement root = doc.CreateRoot("profile");
    // Mixes what is hardest to carry over: both kinds of quotes, markup, the CDATA end mark and a
    // control character. XML turns a raw tab or line break in an attribute into a space on
    // reading, so these survive only if written as references.
    const std::string awkward = "say \"hi\" & 'bye' <b>\t\n\r]]>\x01 ü日";
    root.SetAttribute("name", awkward);
    root.SetAttribute("count", 42);
    // The typed values must come out in their shortest exact form: 0.1f as "0.1", not with the
    // digits of its nearest double. The size_t below needs more than 32 bits.
    root.SetAttribute("scale", 0.1f);
    root.SetAttribute("on", true);
    root.SetAttribute("big", size_t{1} << 40);
    root.SetAttribute("fine", -0.25);
    root.SetAttribute("gone", "x");
    EXPECT_TRUE(root.RemoveAttribute("gone"));
    EXPECT_FALSE(root.RemoveAttribute("gone"));
    XmlElement second = root.AppendChild("second");
    // Added after "second" but expected before it when read back.
    root.PrependChild("first").SetText(awkward);
    // Text made only of spaces must survive, although the spaces used for indenting are dropped on
    // reading.
    second.AppendChild("spaces").SetText("  ");
    XmlElement mixed = second.AppendChild("mixed");
    mixed.AppendChild("b").SetText(" bold ");
    // Set after the child was added: the text must not replace the child, and Text must later
    // return " lead " without the child's " bold ".
    mixed.SetText(" lead ");
    XmlElement doomed = second.AppendChild("doomed");
    EXPECT_FALSE(root.RemoveChild(doomed));  // not a direct child
    EXPECT_TRUE(second.RemoveChild(doomed));

    const std::string text = doc.ToString();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;
    const XmlDocument back = Parsed(text);
    const XmlElement r = back.Root();
    EXPECT_EQ(r.Attribute("name"), awkward);
    EXPECT_EQ(r.Attribute("count"), "42");
    EXPECT_EQ(r.Attribute("scale"), "0.1");
    EXPECT_EQ(r.Attribute("on"), "true");
    EXPECT_EQ(r.Attribute("big"), "1099511627776");
    EXPECT_EQ(r.Attribute("fine"), "-0.25");
    EXPECT_EQ(r.Attribute("gone"), std::nullopt);
    ASSERT_EQ(r.Children().size(), 2u);
    EXPECT_EQ(r.Children()[0].Name(), "first");
    EXPECT_EQ(r.Children()[0].Text(), awkward);
    const XmlElement kept = r.Children()[1];
    ASSERT_EQ(kept.Children().size(), 2u);
    EXPECT_EQ(kept.FirstChild("spaces").Text(), "  ");
    EXPECT_EQ(kept.FirstChild("mixed").Text(), " lead ");
    EXPECT_EQ(kept.FirstChild("mixed").FirstChild("b").Text(), " bold ");
    // Writing again gives the same text, so texts can be compared to find changes.
    EXPECT_EQ(back.ToString(), text);
}

TEST(Xml, WritesWithoutDeclarationOrIndentWhenAsked) {
    XmlDocument doc;
    doc.CreateRoot("tiles").AppendChild("tile").SetAttribute("x", 1);
    // Without indenting there is no final line break either, whereas the indented form below ends
    // in one.
    EXPECT_EQ(doc.ToString({.declaration = false, .indent = false}), "<tiles><tile x=\"1\" /></tiles>");
    XmlDocument empty;
    empty.CreateRoot("tiles");
    EXPECT_EQ(empty.ToString({.declaration = false}), "<tiles />\n");
}

TEST(Xml, RefusesNamesThatWouldBreakTheOutput) {
    XmlDocument doc;
    XmlElement root = doc.CreateRoot("root");
    EXPECT_FALSE(root.AppendChild("a b"));
    EXPECT_FALSE(root.AppendChild(""));
    // Written unchecked, this name would produce two attributes, x="1" and y="2". The call is
    // ignored and the element stays without attributes.
    root.SetAttribute("x=\"1\" y", "2");
    EXPECT_TRUE(root.Attributes().empty());
    EXPECT_FALSE(XmlDocument().CreateRoot("<evil>"));
    // A handle to nothing ignores edits.
    XmlElement none;
    none.SetAttribute("a", 1);
    EXPECT_FALSE(none.AppendChild("child"));
    EXPECT_EQ(none.Text(), "");
}

TEST(Xml, RefusesDocumentsThatAreNotWellFormed) {
    // The text is a std::string so that the NUL case keeps its full length of 10 bytes instead of
    // ending at the NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"unclosed element", "<a><b></b>"},
        {"mismatched end", "<a></b>"},
        {"unquoted attribute", "<a b=1/>"},
        {"bad attribute syntax", "<a b=\"1\"c/>"},
        {"two roots", "<a/><b/>"},
        {"text before the root", "hello<a/>"},
        {"text after the root", "<a/>junk"},
        {"NUL inside", std::string("<a>x\0y</a>", 10)},
        {"truncated", "<tiles><tile x=\"1"},
        {"stray end", "</a>"},
        {"repeated attribute", "<a><b c=\"1\" c=\"2\"/></a>"},
    };
    for (const auto& [name, text] : cases) {
        XmlDocument doc;
        const XmlParseResult r = doc.Parse(text);
        EXPECT_FALSE(r) << name;
        // The message must name a line even when the text is empty.
        EXPECT_NE(r.error.find("line"), std::string::npos) << name << ": " << r.error;
        EXPECT_FALSE(doc.Root()) << name;
    }
}

TEST(Xml, ReportsWhereTheFaultIs) {
    XmlDocument doc;
    const XmlParseResult r = doc.Parse("<a>\n  <b>\n</a>");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.error.rfind("line 3,", 0), 0u) << r.error;
}

TEST(Xml, KeepsWithinItsLimits) {
    XmlDocument doc;
    // The text is 12 bytes long, past the limit of 8.
    EXPECT_FALSE(doc.Parse("<a>12345</a>", {.maxBytes = 8}));
    std::string deep;
    for (int i = 0; i < 20; ++i) {
        deep += "<d>";
    }
    deep += "x";
    for (int i = 0; i < 20; ++i) {
        deep += "</d>";
    }
    EXPECT_FALSE(doc.Parse(deep, {.maxDepth = 10}));
    // The depth limit is inclusive: 20 nested elements pass at 20.
    EXPECT_TRUE(doc.Parse(deep, {.maxDepth = 20}));
}

TEST(Xml, EveryPrefixOfADocumentParsesOrFailsCleanly) {
    for (size_t n = 0; n < std::string_view(kLevel).size(); ++n) {
        XmlDocument doc;
        // The view ends at n while the characters behind it go on, so the parser must rely on the
        // length and not on a closing NUL.
        const XmlParseResult r = doc.Parse(std::string_view(kLevel, n));
        // Success and the presence of a root must agree; which prefixes parse is left open.
        EXPECT_EQ(bool(r), bool(doc.Root())) << n;
    }
}

TEST(Xml, DamagedDocumentsFailCleanlyAndWhateverParsesWritesBackTheSame) {
    // The fixed seed gives the same 3000 texts on each run with the same library.
    std::mt19937 random(11);
    const std::string original = kLevel;
    const char alphabet[] = "<>/=\"'&;!?[]- \r\nax\x80\xFF";
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = original;
        for (int k = 0, n = 1 + int(random() % 4); k < n; ++k) {
            // Overwrites one to four bytes per round, possibly the same one twice. The 1
            // subtracted keeps the literal's closing NUL out of the choice.
            text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
        }
        XmlDocument doc;
        if (!doc.Parse(text)) {
            continue;
        }
        ++parsed;
        const std::string written = doc.ToString();
        XmlDocument again;
        ASSERT_TRUE(again.Parse(written)) << written;
        // Compares the two written forms and not the damaged input, whose spacing and quoting need
        // not be kept.
        ASSERT_EQ(again.ToString(), written);
    }
    // Guards against a loop that proves nothing because hardly any damaged text got as far as
    // being written.
    EXPECT_GT(parsed, 100);
}

TEST(Xml, ReadsBrokenUtf8AsReplacementCharacters) {
    const XmlDocument doc = Parsed("<a n=\"x\xFFy\">\xE6\x97</a>");
    EXPECT_EQ(doc.Root().Attribute("n"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(doc.Root().Text(), "\xEF\xBF\xBD");
    // References to what is no character come out as replacements too.
    const XmlDocument refs = Parsed("<a n=\"&#xD800;\">&#x110000;</a>");
    // U+D800 would take the three bytes ED A0 80, none of which is valid there, hence three
    // replacements for one reference.
    EXPECT_EQ(Utf8Decode(*refs.Root().Attribute("n")), std::u32string(3, kReplacementCharacter));
    EXPECT_EQ(Utf8Sanitize(refs.Root().Text()), refs.Root().Text());
}

TEST(Xml, LeavesEntitiesOfADoctypeUnexpanded) {
    const XmlDocument doc = Parsed("<!DOCTYPE a [<!ENTITY big \"boom\">]><a>&big;</a>");
    // The reference stays as literal text, so a document cannot grow by entities it declares
    // itself.
    EXPECT_EQ(doc.Root().Text(), "&big;");
}

TEST(XmlReader, StreamsElementsInDocumentOrder) {
    XmlReader reader(kLevel);
    std::vector<std::string> seen;
    for (XmlToken t = reader.Read(); t != XmlToken::End; t = reader.Read()) {
        switch (t) {
            case XmlToken::StartElement:
                // Each token becomes depth, a mark and the name, with the x attribute added for
                // start tags: "2<steps1" is a start at depth 2 with x="1". A self-closing tag
                // yields a start and an end at the same depth, and CDATA comes as a text token of
                // its own.
                seen.push_back(std::to_string(reader.Depth()) + "<" + reader.Name() +
                               reader.Attribute("x").value_or(""));
                break;
            case XmlToken::EndElement:
                seen.push_back(std::to_string(reader.Depth()) + "/" + reader.Name());
                break;
            case XmlToken::Text:
                seen.push_back(std::to_string(reader.Depth()) + "'" + reader.Value());
                break;
            default:
                FAIL() << reader.Error();
        }
    }
    const std::vector<std::string> expected = {
        "0<tiles", "1<valid", "1/valid", "1<steps", "2<steps1",  "2/steps",   "1/steps", "1<tile3",
        "1/tile",  "1<tile5", "1/tile",  "1<note",  "2'fish & ", "2'<chips>", "1/note",  "0/tiles",
    };
    EXPECT_EQ(seen, expected);
    // Reading on after the end is allowed and keeps giving End.
    EXPECT_EQ(reader.Read(), XmlToken::End);
}

TEST(XmlReader, SaysWhenTheTextIsNoDocument) {
    XmlReader reader("<tiles><tile x=\"1\"></tiles>");
    // The mismatch lies behind two good start tags, yet the first Read already reports it, so no
    // element of a faulty text is handed out.
    EXPECT_EQ(reader.Read(), XmlToken::Error);
    EXPECT_FALSE(reader.Error().empty());
    EXPECT_EQ(reader.Read(), XmlToken::End);
    EXPECT_EQ(reader.Read(), XmlToken::End);
}

}  // namespace
}  // namespace platform
