#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A piece of an XML document. Entities are left as they were written.
struct XmlNode {
    enum class Kind { Element, Comment, Other };

    Kind kind = Kind::Other;
    std::map<std::string, std::string, std::less<>> attributes;
    /// Without the white space that only lays the file out.
    std::vector<XmlNode> children;
    /// All of it, and what stands between its tags.
    std::string markup;
    std::string innerMarkup;
};

/// The top-level nodes, with the declaration and comments; nothing when the text is malformed.
std::optional<std::vector<XmlNode>> ParseXml(std::string_view text);

}  // namespace ember
