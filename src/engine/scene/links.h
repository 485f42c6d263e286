#pragma once

#include <vector>

#include "engine/data/data.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

// Fields that point at other nodes, or at components on them. In data a link is one of:
//
//     name          the nearest node of that name: under the component's own node, else under its parent, and
//     so on panel/title   a title under the nearest panel .  ..         the component's own node, its parent
//     rows/*        for a list: all children of the nearest `rows`

namespace ember {

/// While one exists, links are decoded as seen from its node.
class LinkScope {
public:
    explicit LinkScope(Node& from) : outer(std::exchange(origin, &from)) {}
    LinkScope(const LinkScope&) = delete;
    ~LinkScope() { origin = outer; }

    static Node& Origin();
    /// The subtrees that a search goes through, from the origin's own to the whole scene or template.
    static std::vector<Node*> Scopes();
    /// Fails, pointing at `place`, when the link leads nowhere.
    static Node& Resolve(std::string_view link, const Data& place);
    static std::vector<Ref<Node>> ResolveList(const Data& links);

private:
    static inline Node* origin = nullptr;
    Node* outer;
};

namespace detail {

template <class T>
Ref<T> LinkTo(Node& node, const Data& place) {
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        const Ref<T> component = node.Get<T>();
        if (!component) place.Fail("the link to '{}' finds no {} there", node.name, FullTypeName(typeid(T)));
        return component;
    }
}

template <class T>
std::vector<Ref<T>> LinkToAll(const std::vector<Ref<Node>>& nodes, const Data& place) {
    std::vector<Ref<T>> links;
    links.reserve(nodes.size());
    for (const Ref<Node>& node : nodes) links.push_back(LinkTo<T>(*node, place));
    return links;
}

}  // namespace detail

template <class T>
void Decode(const Data& data, Ref<T>& link) {
    link = data ? detail::LinkTo<T>(LinkScope::Resolve(data.Text(), data), data) : nullptr;
}

template <class T>
void Decode(const Data& data, std::vector<Ref<T>>& links) {
    links = detail::LinkToAll<T>(LinkScope::ResolveList(data), data);
}

template <class T>
void LinkByName(std::string_view name, const Data& place, Ref<T>& link) {
    if (const Ref<Node> node = LinkScope::Origin().Find(name)) link = detail::LinkTo<T>(*node, place);
}

template <class T>
void LinkByName(std::string_view name, const Data& place, std::vector<Ref<T>>& links) {
    if (const Ref<Node> node = LinkScope::Origin().Find(name))
        links = detail::LinkToAll<T>(node->Children(), place);
}

}  // namespace ember
