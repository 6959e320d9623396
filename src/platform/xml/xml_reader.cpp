/*
 * Turns a document into a stream of tokens, pulled one at a time. The constructor parses the whole
 * text into a tree and Read then walks that tree, so a fault is known before the first token. The
 * place is held by node_, depth_ and last_, and the accessors answer for the current token only.
 */
#include "platform/xml/xml_reader.h"

#include <pugixml.hpp>

namespace platform {
namespace {

// The nodes a reader reports; the rest are stepped over.
bool Reported(const pugi::xml_node& n) {
    return n.type() == pugi::node_element || n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

pugi::xml_node FirstReported(pugi::xml_node n) {
    while (n && !Reported(n)) {
        n = n.next_sibling();
    }
    return n;
}

}  // namespace

XmlReader::XmlReader(std::string_view text, const XmlLimits& limits) {
    const XmlParseResult r = doc_.Parse(text, limits);
    failed_ = !r.ok;
    error_ = r.error;
}

XmlToken XmlReader::Read() {
    if (failed_) {
        // The error is reported once; with node_ null, later calls return End.
        failed_ = false;
        started_ = true;
        node_ = nullptr;
        return last_ = XmlToken::Error;
    }
    if (!started_) {
        started_ = true;
        node_ = doc_.Root().node_;
        depth_ = 0;
        return last_ = node_ ? XmlToken::StartElement : XmlToken::End;
    }
    if (node_ == nullptr) {
        return last_ = XmlToken::End;
    }
    pugi::xml_node n(node_);
    // For <a>x<b/></a> the tokens are start a, text x, start b, end b, end a, End. An element
    // without reported children ends on the same node, so only last_ tells its start from its end.
    if (last_ == XmlToken::StartElement) {
        if (pugi::xml_node child = FirstReported(n.first_child())) {
            node_ = child.internal_object();
            ++depth_;
            return last_ = child.type() == pugi::node_element ? XmlToken::StartElement : XmlToken::Text;
        }
        return last_ = XmlToken::EndElement;
    }
    // After a text or an element's end: the next sibling, or else the end of the parent.
    if (depth_ == 0) {
        node_ = nullptr;
        return last_ = XmlToken::End;
    }
    if (pugi::xml_node next = FirstReported(n.next_sibling())) {
        node_ = next.internal_object();
        return last_ = next.type() == pugi::node_element ? XmlToken::StartElement : XmlToken::Text;
    }
    // Back on the parent, so Name gives the element being closed.
    node_ = n.parent().internal_object();
    --depth_;
    return last_ = XmlToken::EndElement;
}

std::string XmlReader::Name() const {
    if (node_ == nullptr || (last_ != XmlToken::StartElement && last_ != XmlToken::EndElement)) {
        return {};
    }
    return pugi::xml_node(node_).name();
}

std::optional<std::string> XmlReader::Attribute(std::string_view name) const {
    if (node_ == nullptr || last_ != XmlToken::StartElement) {
        return std::nullopt;
    }
    return XmlElement(node_).Attribute(name);
}

std::vector<std::pair<std::string, std::string>> XmlReader::Attributes() const {
    if (node_ == nullptr || last_ != XmlToken::StartElement) {
        return {};
    }
    return XmlElement(node_).Attributes();
}

std::string XmlReader::Value() const {
    // Neighbouring text and CDATA nodes are separate tokens, so a value may be one piece of an
    // element's text.
    if (node_ == nullptr || last_ != XmlToken::Text) {
        return {};
    }
    return pugi::xml_node(node_).value();
}

}  // namespace platform
