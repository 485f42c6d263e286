/*
 * Parses XML text with pugixml and copies the tree into plain `XmlNode` values, each of which
 * holds its own source text beside its children.
 */
#include "engine/data/xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"

namespace ember {
namespace {

std::string MarkupOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw | pugi::format_no_escapes);
    return text.str();
}

XmlNode Convert(pugi::xml_node source) {
    XmlNode node{.markup = MarkupOf(source)};
    if (source.type() == pugi::node_element) node.kind = XmlNode::Kind::Element;
    if (source.type() == pugi::node_comment) node.kind = XmlNode::Kind::Comment;
    for (const pugi::xml_attribute attribute : source.attributes())
        node.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : source.children()) {
        XmlNode converted = Convert(child);
        // White space between tags counts towards the inner markup but makes no child.
        node.innerMarkup += converted.markup;
        if (!Trim(converted.markup).empty()) node.children.push_back(std::move(converted));
    }
    return node;
}

}  // namespace

std::optional<std::vector<XmlNode>> ParseXml(std::string_view text) {
    // Entities stay undecoded here and `MarkupOf` prints them without escaping. If only the
    // printing escaped, `&amp;` would come out as `&amp;amp;`.
    constexpr unsigned kOptions = (pugi::parse_full | pugi::parse_ws_pcdata) & ~pugi::parse_escapes;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), kOptions)) return std::nullopt;
    return Convert(document).children;
}

}  // namespace ember
