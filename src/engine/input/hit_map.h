#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/input/pointer.h"

namespace ember {

/// Where the widgets lie on the screen at the moment of its making; empty while routing is off.
class HitMap {
public:
    HitMap();

    /// The widget that a press there comes to, interactable or not.
    Ref<Node> NodeAt(Vec2 screen) const;
    /// Where to tap the widget; nothing if it is hidden, covered, clipped, off the screen or switched off.
    std::optional<Vec2> PointToReach(const Node& widget) const;
    /// The topmost control with that key that a pointer could reach.
    Ref<Node> ControlFor(Key key) const;

private:
    struct Target {
        Ref<Node> node;
        std::pair<DrawContext::Place, int> depth;
        Rect area;
        Transform fromScreen;
        /// The bounds, on the screen, of what clips leave of it.
        Rect visible;
    };

    void Note(Node& node, const DrawContext& context, int sequence);

    /// Front to back.
    std::vector<Target> targets;
};

/// Whether one of the node's running listeners gives that answer.
template <class Listener, class Answer>
bool AnyAnswers(const Node& node, Answer (Listener::*question)() const, std::type_identity_t<Answer> answer) {
    bool found = false;
    node.ForEachRunning<Listener>([&](const Listener& one) { found |= (one.*question)() == answer; });
    return found;
}

/// It has a running listener, and none that is not interactable.
bool IsResponsive(const Node& node);

}  // namespace ember
