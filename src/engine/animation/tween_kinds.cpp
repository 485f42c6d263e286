/*
 * Builds the tweens for positions, angles, sizes, colours and free values. Each function hands
 * Tweens a plan, a closure that runs only at the first step after the delay; it reads the starting
 * value then and returns a Course. The course holds a length, which PerSecond needs, and a
 * function that shows any share of the way. Most plans end in Between; jumps and paths build their
 * own course.
 */
#include "engine/animation/route.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/renderer.h"

// The functions of `Tween` that start one.

namespace ember {
namespace {

/// The world's or the parent's, as a way to read and write a node's position.
struct Space {
    // Member pointers let Slide and Leap serve both spaces with the same code.
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Space kWorld{&Node::Position, &Node::SetPosition};
constexpr Space kLocal{&Node::LocalPosition, &Node::SetLocalPosition};

// Unsigned, as the duration is this length divided by the speed: from 10 to 4 at 3 per second
// takes 2 seconds.
float Distance(float a, float b) { return std::abs(b - a); }

float Distance(Color a, Color b) {
    // The channel that changes most sets the length: if red changes by 0.2 and alpha by 0.5, it is
    // 0.5.
    return std::max({Distance(a.r, b.r), Distance(a.g, b.g), Distance(a.b, b.b), Distance(a.a, b.a)});
}

/// Ends exactly on `to`, which rounding would not.
template <class T>
Course Between(T from, T to, const auto& set) {
    // The setter is copied into the closure, which outlives this call. Shares above 1 are passed
    // on to Lerp, as overshooting eases and incremental loops need them.
    return {Distance(from, to), [=](float share) { set(share == 1 ? to : Lerp(from, to, share)); }};
}

template <class T>
Tween Change(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, Pace pace) {
    // The getter runs inside the plan, not here, so a delayed tween starts from where the node is
    // by then.
    return Tweens::Get().Start(
        *node, pace, [=] { return Between(std::invoke(get, *node), to, std::bind_front(set, node)); });
}

/// `fieldOf(owner)` is a reference to what changes.
template <class Owner, class T>
Tween ChangeField(Ref<Owner> owner, auto fieldOf, T to, Pace pace) {
    // The closures keep the owner and ask for the field again at each use, rather than holding on
    // to a reference to it.
    return Tweens::Get().Start(*owner, pace, [=] {
        return Between(std::invoke(fieldOf, *owner), to,
                       [=](T value) { std::invoke(fieldOf, *owner) = value; });
    });
}

/// Leaves the other axis to whatever else moves the node.
Tween Slide(Ref<Node> node, Space space, float Vec2::*axis, float to, Pace pace) {
    const auto set = [=](float value) {
        // Only the one axis is replaced in the position of the moment, so a MoveX and a MoveY can
        // run on one node together.
        Vec2 position = std::invoke(space.get, *node);
        position.*axis = value;
        std::invoke(space.set, *node, position);
    };
    return Tweens::Get().Start(*node, pace,
                               [=] { return Between(std::invoke(space.get, *node).*axis, to, set); });
}

Tween Leap(Ref<Node> node, Space space, Vec2 to, float height, Pace pace) {
    return Tweens::Get().Start(*node, pace, [=] {
        const Vec2 from = std::invoke(space.get, *node);
        const auto show = [=](float share) {
            // Only the fraction counts, so each round of an incremental loop leaps anew: shares
            // 0.5 and 1.5 are both at the top. At whole shares the arc is 0 and the node is on the
            // straight way.
            const float arc = share - std::floor(share);
            // The factor 4 makes the peak equal to `height`, as 0.5 * 0.5 is a quarter. With a
            // height of 10, a share of 0.25 is raised by 7.5.
            std::invoke(space.set, *node, Lerp(from, to, share) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
        // The length is that of the straight way, so `height` does not change the duration of a
        // PerSecond jump.
        return Course{Distance(from, to), show};
    });
}

Tween Travel(Ref<Node> node, std::vector<Vec2> through, auto routeThrough, Pace pace) {
    // Mutable because the plan puts the node's own position in front of its copy of the points.
    // That is sound only because LiveTween::Advance runs a plan once and keeps its course.
    return Tweens::Get().Start(*node, pace, [=]() mutable {
        through.insert(through.begin(), node->Position());
        const Route route = routeThrough(through);
        return Course{route.Length(), [=](float share) { node->SetPosition(route.At(share)); }};
    });
}

Tween Turn(Ref<Node> node, float (Node::*get)() const, void (Node::*set)(float), float to, Pace pace) {
    return Tweens::Get().Start(*node, pace, [=] {
        const float turn = AngleBetween(std::invoke(get, *node), to);
        // Starts from an angle equal to the present one but next to `to`: going from 350 to 10, a
        // turn of 20 runs from -10 up to 10. So the tween ends on `to` as it was given.
        return Between(to - turn, to, std::bind_front(set, node));
    });
}

template <class T>
Tween Feed(T from, T to, Pace pace, Callback<T> set) {
    // Without a callback there is no owner to tie the tween to, so the handle comes back empty.
    if (!set) return {};
    // Taken before `set` is moved into the plan below.
    auto& owner = *set.Owner();
    return Tweens::Get().Start(owner, pace,
                               [from, to, set = std::move(set)] { return Between(from, to, set); });
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec2 to, Pace pace) {
    return Change(node, kWorld.get, kWorld.set, to, pace);
}

Tween Tween::MoveX(Ref<Node> node, float to, Pace pace) { return Slide(node, kWorld, &Vec2::x, to, pace); }

Tween Tween::MoveY(Ref<Node> node, float to, Pace pace) { return Slide(node, kWorld, &Vec2::y, to, pace); }

Tween Tween::LocalMove(Ref<Node> node, Vec2 to, Pace pace) {
    return Change(node, kLocal.get, kLocal.set, to, pace);
}

Tween Tween::LocalMoveX(Ref<Node> node, float to, Pace pace) {
    return Slide(node, kLocal, &Vec2::x, to, pace);
}

Tween Tween::LocalMoveY(Ref<Node> node, float to, Pace pace) {
    return Slide(node, kLocal, &Vec2::y, to, pace);
}

Tween Tween::Jump(Ref<Node> node, Vec2 to, float height, Pace pace) {
    return Leap(node, kWorld, to, height, pace);
}

Tween Tween::LocalJump(Ref<Node> node, Vec2 to, float height, Pace pace) {
    return Leap(node, kLocal, to, height, pace);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec2> through, Pace pace) {
    // The route is made in world space, from the node's world position and the given points.
    return Travel(node, std::move(through), Route::Straight, pace);
}

Tween Tween::Curve(Ref<Node> node, std::vector<Vec2> through, Pace pace) {
    return Travel(node, std::move(through), Route::Curved, pace);
}

Tween Tween::LocalRotate(Ref<Node> node, float to, Pace pace) {
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, to, pace);
}

Tween Tween::Spin(Ref<Node> node, float degrees, Pace pace) {
    return Tweens::Get().Start(*node, pace, [=] {
        const float from = node->LocalRotation();
        // The angle is not reduced, so 720 degrees show as two full turns, and a negative angle
        // turns the other way.
        return Between(from, from + degrees, std::bind_front(&Node::SetLocalRotation, node));
    });
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, Pace pace) {
    return Change<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, to, pace);
}

Tween Tween::Resize(Ref<Node> node, Vec2 to, Pace pace) {
    return Change(node, &Node::Size, &Node::SetSize, to, pace);
}

Tween Tween::Fade(Ref<Renderer> renderer, float to, Pace pace) {
    // Only alpha is written, so the other channels stay free for something else to change.
    const auto alphaOf = [](Renderer& faded) -> float& { return faded.color.a; };
    return ChangeField(renderer, alphaOf, to, pace);
}

Tween Tween::Fade(Ref<Opacity> opacity, float to, Pace pace) {
    return ChangeField(opacity, &Opacity::alpha, to, pace);
}

Tween Tween::Tint(Ref<Renderer> renderer, Color to, Pace pace) {
    // Writes the whole colour, alpha included. If a Fade runs on the same renderer, whichever is
    // stepped later decides the alpha.
    return ChangeField(renderer, &Renderer::color, to, pace);
}

Tween Tween::Value(float from, float to, Pace pace, Callback<float> set) {
    return Feed(from, to, pace, std::move(set));
}

Tween Tween::Value(Vec2 from, Vec2 to, Pace pace, Callback<Vec2> set) {
    return Feed(from, to, pace, std::move(set));
}

}  // namespace ember
