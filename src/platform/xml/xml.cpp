#include "platform/xml/xml.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <system_error>

#include "platform/text/format.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                   pugi::parse_eol;

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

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
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || std::strchr("<>&\"'=/!?;,()[]{}\\`^%$#@*+|~", c) != nullptr) {
            return false;
        }
    }
    return true;
}

std::string Clean(std::string_view text) {
    std::string s(text.substr(0, text.find('\0')));
    return Utf8Sanitize(std::move(s));
}

struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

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

std::string XmlElement::Name() const { return node_ ? Node(node_).name() : ""; }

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
    const std::string key(name);
    pugi::xml_node n = Node(node_);
    pugi::xml_attribute a = n.attribute(key.c_str());
    if (!a) {
        a = n.append_attribute(key.c_str());
    }
    a.set_value(Clean(value).c_str());
}

void XmlElement::SetAttribute(std::string_view name, int value) { SetAttribute(name, std::to_string(value)); }

void XmlElement::SetAttribute(std::string_view name, float value) {
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetAttribute(name, std::string_view(buffer, r.ec == std::errc() ? r.ptr - buffer : 0));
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

std::vector<XmlElement> XmlElement::Children() const { return Children({}); }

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

bool XmlElement::RemoveChild(const XmlElement& child) {
    if (node_ == nullptr || child.node_ == nullptr || Node(child.node_).parent() != Node(node_)) {
        return false;
    }
    return Node(node_).remove_child(Node(child.node_));
}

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
        pugi::xml_node next = c.next_sibling();
        if (IsText(c)) {
            n.remove_child(c);
        }
        c = next;
    }
    if (!text.empty()) {
        n.prepend_child(pugi::node_pcdata).set_value(Clean(text).c_str());
    }
}

XmlElement XmlElement::Parent() const {
    if (node_ == nullptr) {
        return {};
    }
    pugi::xml_node p = Node(node_).parent();
    return p.type() == pugi::node_element ? XmlElement(p.internal_object()) : XmlElement();
}

// ---- XmlDocument

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::Parse(std::string_view text, const XmlLimits& limits) {
    if (!doc_) {
        doc_ = std::make_unique<pugi::xml_document>();
    }
    doc_->reset();
    if (text.size() > limits.maxBytes) {
        return Fail(text, 0, Format("the document has {0} bytes, more than the {1} allowed", text.size(),
                                    limits.maxBytes));
    }
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return Fail(text, nul, "a NUL character is not allowed in a document");
    }
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::string clean = Utf8Sanitize(std::string(text));

    const pugi::xml_parse_result parsed =
        doc_->load_buffer(clean.data(), clean.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        doc_->reset();
        return Fail(clean, static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), parsed.description());
    }

    // The parser accepts fragments; a document has exactly one root element and no text around it.
    int roots = 0;
    for (pugi::xml_node c = doc_->first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            ++roots;
        } else if (IsText(c)) {
            doc_->reset();
            return Fail(clean, 0, "text outside the root element");
        }
    }
    if (roots != 1) {
        doc_->reset();
        return Fail(clean, 0, roots == 0 ? "no root element" : "more than one root element");
    }

    // Walks the tree without recursion to find its depth.
    int depth = 0;
    pugi::xml_node n = doc_->document_element();
    while (n) {
        if (n.first_child()) {
            n = n.first_child();
            if (++depth > limits.maxDepth) {
                doc_->reset();
                return Fail(clean, 0, Format("elements nest deeper than {0}", limits.maxDepth));
            }
            continue;
        }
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
    StringWriter writer;
    if (!doc_) {
        return {};
    }
    unsigned flags = options.indent ? pugi::format_indent : pugi::format_raw;
    if (!options.declaration) {
        flags |= pugi::format_no_declaration;
    }
    doc_->save(writer, "  ", flags, pugi::encoding_utf8);
    return std::move(writer.out);
}

}  // namespace platform
