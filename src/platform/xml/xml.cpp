/*
 * Parses, edits and writes XML over a pugixml tree, which XmlDocument owns and XmlElement points
 * into. Parse checks size and NUL bytes, cleans the UTF-8, lets pugixml build the tree, then
 * checks the root, the nesting and the attributes; a failed check leaves the document empty and
 * returns through Fail. Edits that add names test them with IsValidName and pass values through
 * Clean, so Write can emit names as they are and has only values to escape. Emptying or reparsing
 * a document frees its nodes, so element handles taken before that must not be used afterwards.
 */
#include "platform/xml/xml.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <system_error>
#include <unordered_set>

#include "platform/text/format.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Line breaks and tabs in attributes become spaces, and CR LF becomes LF. White space alone
// between tags is dropped unless it is an element's whole content, so <a> </a> keeps its space
// while the indentation around child elements vanishes. Comments, declarations and processing
// instructions get no nodes, as their options are not set.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                   pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

pugi::xml_node Node(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}

bool IsText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// A name the writer can put out as it stands; anything else would make the output unreadable.
bool IsValidName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    const auto first = static_cast<unsigned char>(name[0]);
    if (first == '-' || first == '.' || (first >= '0' && first <= '9')) {
        return false;
    }
    // Bytes from 0x80 up pass, so names in other scripts are accepted, and so does a colon, so
    // prefixed names work.
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || std::strchr("<>&\"'=/!?;,()[]{}\\`^%$#@*+|~", c) != nullptr) {
            return false;
        }
    }
    return true;
}

// Values reach pugixml as C strings, which end at the first NUL, so the cut is made here: "ab\0cd"
// becomes "ab". What remains is made valid UTF-8.
std::string Clean(std::string_view text) {
    std::string s(text.substr(0, text.find('\0')));
    return Utf8Sanitize(std::move(s));
}

// Escapes for output. Attribute values keep their tabs and line breaks as references, since a
// reader turns literal ones into spaces; a carriage return is a reference everywhere, since a
// reader turns a literal one into a line feed.
void AppendEscaped(std::string& out, const char* text, bool attribute) {
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                if (c < 0x20 && (attribute || (c != '\n' && c != '\t'))) {
                    out += Format("&#{0};", int(c));
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
}

bool HasText(const pugi::xml_node& n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (IsText(c)) {
            return true;
        }
    }
    return false;
}

// CDATA is written like ordinary text, escaped, so its characters survive but the section itself
// does not.
bool Written(const pugi::xml_node& n) {
    return n.type() == pugi::node_element || IsText(n);
}

pugi::xml_node NextWritten(pugi::xml_node n) {
    while (n && !Written(n)) {
        n = n.next_sibling();
    }
    return n;
}

// Writes the tree without recursion. An element holding text has its content written as it
// stands, since indentation there would become part of the text.
void Write(std::string& out, pugi::xml_node root, bool indent) {
    std::vector<bool> inlineContent;  // for each open element: its children are written inline
    auto lineStart = [&](size_t depth) {
        if (depth == 0 || !inlineContent[depth - 1]) {
            out.append(depth * 2, ' ');
        }
    };
    auto lineEnd = [&](size_t depth) {
        if (depth == 0 ? indent : !inlineContent[depth - 1]) {
            out.push_back('\n');
        }
    };
    pugi::xml_node n = root;
    while (n) {
        const size_t depth = inlineContent.size();
        if (IsText(n)) {
            AppendEscaped(out, n.value(), false);
        } else {
            lineStart(depth);
            out += '<';
            out += n.name();
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                out += ' ';
                out += a.name();
                out += "=\"";
                AppendEscaped(out, a.value(), true);
                out += '"';
            }
            if (pugi::xml_node child = NextWritten(n.first_child())) {
                // HasText looks at direct children only, so the parent's entry is consulted too:
                // in <p>a<b><c/></b></p>, b has no text of its own but stays inline because p is.
                const bool inside = !indent || (depth > 0 && inlineContent[depth - 1]) || HasText(n);
                inlineContent.push_back(inside);
                out += '>';
                if (!inside) {
                    out += '\n';
                }
                n = child;
                continue;
            }
            out += " />";
            lineEnd(depth);
        }
        // On to the next sibling, closing every element whose children are done.
        pugi::xml_node next = NextWritten(n.next_sibling());
        // One pass can close several elements. For <a><b><c/></b></a>, c has no sibling, so the
        // end tags of b and then a are written before the stack is empty. The entry is popped
        // before the end tag is written, which gives that tag the same indentation as its start
        // tag.
        while (!next && !inlineContent.empty()) {
            n = n.parent();
            const bool inside = inlineContent.back();
            inlineContent.pop_back();
            if (!inside) {
                out.append(inlineContent.size() * 2, ' ');
            }
            out += "</";
            out += n.name();
            out += '>';
            lineEnd(inlineContent.size());
            next = NextWritten(n.next_sibling());
        }
        // An empty stack means the root is done. Its own siblings are dropped here, so nothing
        // beside the root is written.
        n = inlineContent.empty() ? pugi::xml_node() : next;
    }
}

void MendUtf8(const char* value, const std::function<void(const char*)>& set) {
    // The text was valid before parsing, so only a reference to a surrogate or to a value past
    // U+10FFFF can have left a broken sequence.
    const std::string_view text(value);
    std::string mended = Utf8Sanitize(std::string(text));
    if (mended != text) {
        set(mended.c_str());
    }
}

// Empty when the node is sound.
std::string CheckNode(pugi::xml_node n) {
    if (IsText(n)) {
        MendUtf8(n.value(), [&](const char* v) { n.set_value(v); });
        return {};
    }
    // A set, since a hostile element may carry hundreds of thousands of attributes.
    std::unordered_set<std::string_view> names;
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        // The set holds views into the tree's names, which stay in place because only values are
        // replaced below.
        if (!names.insert(a.name()).second) {
            return Format("<{0}> has the attribute {1} twice", n.name(), a.name());
        }
        MendUtf8(a.value(), [&](const char* v) { a.set_value(v); });
    }
    return {};
}

XmlParseResult Fail(std::string_view text, size_t offset, std::string_view what) {
    XmlParseResult r;
    r.offset = std::min(offset, text.size());
    r.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < r.offset; ++i) {
        if (text[i] == '\n') {
            ++r.line;
            lineStart = i + 1;
        }
    }
    r.column = static_cast<int>(r.offset - lineStart) + 1;
    r.error = Format("line {0}, column {1}: {2}", r.line, r.column, what);
    return r;
}

}  // namespace

// ---- XmlElement

std::string XmlElement::Name() const {
    return node_ ? Node(node_).name() : "";
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    if (node_ == nullptr) {
        return std::nullopt;
    }
    for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
        if (name == a.name()) {
            return std::string(a.value());
        }
    }
    return std::nullopt;
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    std::optional<std::string> value = Attribute(name);
    return value ? std::move(*value) : std::string(fallback);
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    if (node_ == nullptr || !IsValidName(name)) {
        return;
    }
    // pugixml needs a NUL-terminated name, which a view does not promise.
    const std::string key(name);
    pugi::xml_node n = Node(node_);
    pugi::xml_attribute a = n.attribute(key.c_str());
    if (!a) {
        a = n.append_attribute(key.c_str());
    }
    a.set_value(Clean(value).c_str());
}

namespace {

// The 32 bytes hold any float or double: the longest results, such as -2.2250738585072014e-308,
// have 24 characters. to_chars ignores the locale, so the decimal point is a dot everywhere.
template <class Number>
std::string Shortest(Number value) {
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ec == std::errc() ? r.ptr - buffer : 0);
}

}  // namespace

// Separate from double so that 0.1f is written as 0.1; widened first, it would become
// 0.10000000149011612.
void XmlElement::SetAttribute(std::string_view name, float value) {
    SetAttribute(name, Shortest(value));
}

void XmlElement::SetAttribute(std::string_view name, double value) {
    SetAttribute(name, Shortest(value));
}

void XmlElement::SetAttribute(std::string_view name, bool value) {
    SetAttribute(name, std::string_view(value ? "true" : "false"));
}

bool XmlElement::RemoveAttribute(std::string_view name) {
    if (node_ == nullptr) {
        return false;
    }
    const std::string key(name);
    return Node(node_).remove_attribute(key.c_str());
}

std::vector<std::pair<std::string, std::string>> XmlElement::Attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    if (node_ != nullptr) {
        for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
            out.emplace_back(a.name(), a.value());
        }
    }
    return out;
}

std::vector<XmlElement> XmlElement::Children() const {
    return Children({});
}

// An empty name matches every child element, which the overload without a name relies on. The
// result is a snapshot: children added later do not appear in it, and handles to children removed
// later are dead.
std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    if (node_ == nullptr) {
        return out;
    }
    for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) {
            out.push_back(XmlElement(c.internal_object()));
        }
    }
    return out;
}

XmlElement XmlElement::FirstChild(std::string_view name) const {
    if (node_ == nullptr) {
        return {};
    }
    for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) {
            return XmlElement(c.internal_object());
        }
    }
    return {};
}

XmlElement XmlElement::AppendChild(std::string_view name) {
    if (node_ == nullptr || !IsValidName(name)) {
        return {};
    }
    return XmlElement(Node(node_).append_child(std::string(name).c_str()).internal_object());
}

XmlElement XmlElement::PrependChild(std::string_view name) {
    if (node_ == nullptr || !IsValidName(name)) {
        return {};
    }
    return XmlElement(Node(node_).prepend_child(std::string(name).c_str()).internal_object());
}

// The parent check refuses grandchildren and elements of other documents. It reads the child's
// node, so `child` must not have been removed before. After success, every handle to the child or
// its descendants is dead.
bool XmlElement::RemoveChild(const XmlElement& child) {
    if (node_ == nullptr || child.node_ == nullptr || Node(child.node_).parent() != Node(node_)) {
        return false;
    }
    return Node(node_).remove_child(Node(child.node_));
}

// Text inside child elements is left out: <p>a<b>x</b>c</p> gives "ac".
std::string XmlElement::Text() const {
    std::string out;
    if (node_ != nullptr) {
        for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
            if (IsText(c)) {
                out += c.value();
            }
        }
    }
    return out;
}

void XmlElement::SetText(std::string_view text) {
    if (node_ == nullptr) {
        return;
    }
    pugi::xml_node n = Node(node_);
    for (pugi::xml_node c = n.first_child(); c;) {
        // Fetched first because removal frees the current node.
        pugi::xml_node next = c.next_sibling();
        if (IsText(c)) {
            n.remove_child(c);
        }
        c = next;
    }
    if (!text.empty()) {
        // The new text goes before the child elements, wherever the old pieces were: setting "x"
        // on <p>a<b/>c</p> gives <p>x<b/></p>.
        n.prepend_child(pugi::node_pcdata).set_value(Clean(text).c_str());
    }
}

XmlElement XmlElement::Parent() const {
    if (node_ == nullptr) {
        return {};
    }
    // The root's parent is the document node, which is not an element, hence the type test.
    pugi::xml_node p = Node(node_).parent();
    return p.type() == pugi::node_element ? XmlElement(p.internal_object()) : XmlElement();
}

// ---- XmlDocument

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
// Defined here because the header only declares pugi::xml_document, and destroying it through the
// unique_ptr needs the full type.
XmlDocument::~XmlDocument() = default;
// Only the pointer moves, so handles stay valid and follow the tree to its new owner. The source
// is left with a null doc_, which the other methods check for.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::Parse(std::string_view text, const XmlLimits& limits) {
    if (!doc_) {
        doc_ = std::make_unique<pugi::xml_document>();
    }
    // Emptied before any check, so a refused text never leaves the previous content behind.
    doc_->reset();
    if (text.size() > limits.maxBytes) {
        return Fail(
            text, 0,
            Format("the document has {0} bytes, more than the {1} allowed", text.size(), limits.maxBytes));
    }
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return Fail(text, nul, "a NUL character is not allowed in a document");
    }
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Later offsets refer to this copy: a byte order mark is gone and each invalid sequence has
    // become three bytes, so positions can differ from those in the caller's text. load_buffer
    // makes its own copy, so the tree outlives this one.
    const std::string clean = Utf8Sanitize(std::string(text));

    const pugi::xml_parse_result parsed =
        doc_->load_buffer(clean.data(), clean.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        doc_->reset();
        // The parser's offset is signed, and a negative one would turn huge in the cast to size_t.
        return Fail(clean, static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), parsed.description());
    }

    // Parsed as a fragment so that text around the root is seen at all: a document has exactly one
    // root element and nothing but white space beside it.
    int roots = 0;
    for (pugi::xml_node c = doc_->first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            ++roots;
        } else if (IsText(c) &&
                   std::string_view(c.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) {
            doc_->reset();
            return Fail(clean, 0, "text outside the root element");
        }
    }
    if (roots != 1) {
        doc_->reset();
        return Fail(clean, 0, roots == 0 ? "no root element" : "more than one root element");
    }

    // Walks the tree without recursion: it checks the depth and that no element repeats an
    // attribute, and mends values that character references made invalid UTF-8 (a surrogate).
    int depth = 0;
    pugi::xml_node n = doc_->document_element();
    while (n) {
        std::string fault = CheckNode(n);
        if (!fault.empty()) {
            doc_->reset();
            return Fail(clean, 0, fault);
        }
        if (n.first_child()) {
            n = n.first_child();
            // The root is at depth 0, and a text node counts as a level too. With maxDepth 2,
            // <a><b><c/></b></a> passes, since c is at 2; any child inside c is refused.
            if (++depth > limits.maxDepth) {
                doc_->reset();
                return Fail(clean, 0, Format("elements nest deeper than {0}", limits.maxDepth));
            }
            continue;
        }
        // Climbs until a node has a next sibling or the root is reached. At depth 0 the walk ends
        // without visiting the root's siblings, which the check above has limited to white space.
        while (n && !n.next_sibling() && depth > 0) {
            n = n.parent();
            --depth;
        }
        n = depth > 0 ? n.next_sibling() : pugi::xml_node();
    }

    XmlParseResult ok;
    ok.ok = true;
    return ok;
}

XmlElement XmlDocument::Root() const {
    return doc_ ? XmlElement(doc_->document_element().internal_object()) : XmlElement();
}

XmlElement XmlDocument::CreateRoot(std::string_view name) {
    if (!doc_) {
        doc_ = std::make_unique<pugi::xml_document>();
    }
    // The reset comes before the name check, so a bad name still empties the document.
    doc_->reset();
    if (!IsValidName(name)) {
        return {};
    }
    return XmlElement(doc_->append_child(std::string(name).c_str()).internal_object());
}

void XmlDocument::Clear() {
    if (doc_) {
        doc_->reset();
    }
}

std::string XmlDocument::ToString(const XmlWriteOptions& options) const {
    std::string out;
    if (options.declaration) {
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        if (options.indent) {
            out += '\n';
        }
    }
    if (doc_) {
        if (pugi::xml_node root = doc_->document_element()) {
            Write(out, root, options.indent);
        }
    }
    return out;
}

}  // namespace platform
