#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

/// Bounds on what the parser accepts. Documents come from players and from the network, so size
/// and nesting are capped before anything walks the tree.
struct XmlLimits {
    size_t maxBytes = 8u << 20;
    int maxDepth = 256;
};

/// How a document is written out. Layout only: both forms parse to the same tree.
struct XmlWriteOptions {
    bool declaration = true;
    bool indent = true;
};

struct XmlParseResult {
    bool ok = false;
    /// What is wrong and where, as "line L, column C: ..."; empty on success.
    std::string error;
    size_t offset = 0;
    int line = 0;
    int column = 0;

    explicit operator bool() const { return ok; }
};

/// One element of a document: a light handle, cheap to copy, valid while its document lives and
/// the element is not removed. A default-made or not-found element is false and ignores edits.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const XmlElement& other) const { return node_ == other.node_; }

    std::string Name() const;

    std::optional<std::string> Attribute(std::string_view name) const;
    std::string AttributeOr(std::string_view name, std::string_view fallback) const;
    /// Sets the attribute, adding it last when it is new.
    void SetAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, const char* value) {
        SetAttribute(name, std::string_view(value));
    }
    void SetAttribute(std::string_view name, const std::string& value) {
        SetAttribute(name, std::string_view(value));
    }
    /// In decimal; a floating-point number in its shortest form that reads back the same.
    template <class Integer,
              std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
    void SetAttribute(std::string_view name, Integer value) {
        SetAttribute(name, std::string_view(std::to_string(value)));
    }
    void SetAttribute(std::string_view name, float value);
    void SetAttribute(std::string_view name, double value);
    /// As "true" or "false".
    void SetAttribute(std::string_view name, bool value);
    bool RemoveAttribute(std::string_view name);
    /// Names and values in document order.
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    /// Child elements in document order, all of them or those of one name.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    /// The first child element of that name; any name when `name` is empty.
    XmlElement FirstChild(std::string_view name = {}) const;
    XmlElement AppendChild(std::string_view name);
    XmlElement PrependChild(std::string_view name);
    /// Removes a direct child element and everything under it.
    bool RemoveChild(const XmlElement& child);

    /// The element's own text: its text and character-data children joined, in order.
    std::string Text() const;
    /// Replaces the element's text children with one holding `text`; child elements stay.
    void SetText(std::string_view text);

    /// The enclosing element; none for the root.
    XmlElement Parent() const;

private:
    friend class XmlDocument;
    friend class XmlReader;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

    pugi::xml_node_struct* node_ = nullptr;
};

/// A whole XML document in memory, in UTF-8. Game code sees only this model; the parser behind it
/// stays here.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Replaces the content with the document in `text`. A document that is not well-formed, has
    /// no single root element, holds a NUL byte or passes the limits is refused and leaves this one
    /// empty. Bytes that are not UTF-8 are read as U+FFFD. No entity or external file is ever
    /// loaded: only the five predefined entities and character references are known.
    XmlParseResult Parse(std::string_view text, const XmlLimits& limits = {});

    /// The root element; none when the document is empty.
    XmlElement Root() const;
    /// Empties the document and gives it a new root element.
    XmlElement CreateRoot(std::string_view name);
    void Clear();

    /// The document as UTF-8 text, everything escaped so that it parses back to the same tree.
    std::string ToString(const XmlWriteOptions& options = {}) const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
