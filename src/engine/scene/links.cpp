/*
 * Resolves link texts as seen from the node of the innermost LinkScope, searching ever larger
 * subtrees until one holds a match.
 */
#include "engine/scene/links.h"

namespace ember {

Node& LinkScope::Origin() {
    if (!origin) throw Fault("a link can only be read as part of a scene or template");
    return *origin;
}

std::vector<Node*> LinkScope::Scopes() {
    std::vector<Node*> scopes;
    // Follows the raw `parent`, not Parent(), so the hidden top is searched too and a link reaches
    // other top-level nodes.
    for (Node* scope = &Origin(); scope; scope = scope->parent) scopes.push_back(scope);
    return scopes;
}

Node& LinkScope::Resolve(std::string_view link, const Data& place) {
    if (link == ".") return Origin();
    if (link == ".." && Origin().Parent()) return *Origin().Parent();
    for (const Node* scope : Scopes()) {
        if (const Ref<Node> node = scope->Find(link)) return *node;
    }
    place.Fail("the link '{}' finds no node", link);
}

std::vector<Ref<Node>> LinkScope::ResolveList(const Data& links) {
    std::vector<Ref<Node>> nodes;
    for (const Data& link : links.OneOrMany()) {
        const std::string_view text = link.Text();
        if (!text.ends_with("/*")) {
            nodes.emplace_back(&Resolve(text, link));
            continue;
        }
        for (const Ref<Node>& child : Resolve(text.substr(0, text.size() - 2), link).Children())
            nodes.push_back(child);
    }
    return nodes;
}

}  // namespace ember
