#include "platform/xml/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace platform {

XmlElement XmlElement::Of(const pugi::xml_node& node, std::shared_ptr<pugi::xml_document> doc) {
    XmlElement e;
    if (node) {
        e.node_ = std::make_shared<pugi::xml_node>(node);
        e.doc_ = std::move(doc);
    }
    return e;
}

std::string XmlElement::Name() const {
    return node_ ? node_->name() : "";
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    if (!node_) {
        return std::nullopt;
    }
    pugi::xml_attribute a = node_->attribute(std::string(name).c_str());
    if (!a) {
        return std::nullopt;
    }
    return std::string(a.value());
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    if (!node_) {
        return out;
    }
    for (pugi::xml_node c = node_->first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) {
            out.push_back(Of(c, doc_));
        }
    }
    return out;
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    std::string n(name);
    pugi::xml_attribute a = node_->attribute(n.c_str());
    if (!a) {
        a = node_->append_attribute(n.c_str());
    }
    a.set_value(std::string(value).c_str());
}

XmlElement XmlElement::AppendChild(std::string_view name) {
    return Of(node_->append_child(std::string(name).c_str()), doc_);
}

XmlDocument::XmlDocument() : doc_(std::make_shared<pugi::xml_document>()) {}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text) {
    XmlDocument d;
    if (!d.doc_->load_buffer(text.data(), text.size())) {
        return std::nullopt;
    }
    if (!d.doc_->document_element()) {
        return std::nullopt;
    }
    return d;
}

XmlElement XmlDocument::Root() const {
    return XmlElement::Of(doc_->document_element(), doc_);
}

XmlElement XmlDocument::AppendChild(std::string_view name) {
    return XmlElement::Of(doc_->append_child(std::string(name).c_str()), doc_);
}

std::string XmlDocument::ToString() const {
    std::ostringstream out;
    doc_->save(out, "\t", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

}  // namespace platform
