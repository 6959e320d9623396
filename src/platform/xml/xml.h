#pragma once

// Stand-in for the XML model until it lands on main; to be deleted then.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace platform {

class XmlElement {
public:
    XmlElement() = default;
    std::string Name() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    /// Child elements with that name in order; all child elements for an empty name.
    std::vector<XmlElement> Children(std::string_view name = {}) const;
    void SetAttribute(std::string_view name, std::string_view value);
    XmlElement AppendChild(std::string_view name);
    explicit operator bool() const { return node_ != nullptr; }

    /// Wraps a node of a document (stand-in detail).
    static XmlElement Of(const pugi::xml_node& node, std::shared_ptr<pugi::xml_document> doc);

private:
    std::shared_ptr<pugi::xml_node> node_;
    std::shared_ptr<pugi::xml_document> doc_;
};

class XmlDocument {
public:
    XmlDocument();
    static std::optional<XmlDocument> Parse(std::string_view text);
    XmlElement Root() const;
    XmlElement AppendChild(std::string_view name);
    std::string ToString() const;

private:
    std::shared_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
