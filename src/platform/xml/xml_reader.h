#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/xml.h"

namespace pugi {
struct xml_node_struct;
}  // namespace pugi

namespace platform {

enum class XmlToken {
    StartElement,
    EndElement,  ///< also follows the start of an empty element
    Text,        ///< text or character data directly inside an element
    End,         ///< the document is over; every later read says so again
    Error,       ///< the text is no document; see `Error()`; the next read gives End
};

/// Reads XML text forward, one token at a time, in document order. Every element gives a start
/// and an end token, empty ones included; comments and processing instructions are skipped.
class XmlReader {
public:
    explicit XmlReader(std::string_view text, const XmlLimits& limits = {});

    XmlToken Read();

    /// The element's name at a start or end token.
    std::string Name() const;
    /// The element's attribute at a start token.
    std::optional<std::string> Attribute(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    /// The text at a text token.
    std::string Value() const;
    /// 0 for the root element and its end, 1 for what is directly inside it, and so on.
    int Depth() const { return depth_; }
    /// Why the text was refused; empty when it parsed.
    const std::string& Error() const { return error_; }

private:
    XmlDocument doc_;
    std::string error_;
    pugi::xml_node_struct* node_ = nullptr;
    XmlToken last_ = XmlToken::End;
    bool started_ = false;
    bool failed_ = false;
    int depth_ = 0;
};

}  // namespace platform
