/*
 * Turns the touching pairs that a step finds into enter, stay and exit hooks on the nodes of both
 * colliders. Update reduces the findings to one per pair, ends the standing touches that are
 * missing or have changed kind, then records and reports the rest. The standing list stays sorted
 * by pair, which the binary searches rely on. Hooks may change the scene, so the lists are brought
 * up to date before each call.
 */
#include "engine/physics/solver/touches.h"

namespace ember {
namespace {

struct Hooks {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
};

constexpr Hooks kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Hooks kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Hooks kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

void Tell(const Touch::Side& receiver, Collider& other, Vec2 normal, const Touch& touch, const Hooks& hooks) {
    const Collision collision{
        other, {touch.points.data(), touch.pointCount}, normal, touch.kind == Touch::Kind::Solid};
    for (const Ref<Node>& node : {receiver.collider->node, receiver.bodyNode}) {
        if (!node) continue;
        if (touch.kind == Touch::Kind::Trigger) node->Send(hooks.trigger, other);
        else node->Send(hooks.collision, collision);
    }
}

// The second is told whatever the first does meanwhile: a key that hides itself is still picked up.
void TellBoth(const Touch& touch, const Hooks& hooks) {
    // If either collider no longer exists, neither side is told, as each hook needs the other
    // collider.
    if (!touch.first.collider || !touch.second.collider) return;
    // The stored normal points towards the second, so each side receives one that points towards
    // itself.
    Tell(touch.first, *touch.second.collider, -touch.normal, touch, hooks);
    Tell(touch.second, *touch.first.collider, touch.normal, touch, hooks);
}

const Touch* FindPair(const std::vector<Touch>& sorted, const Touch& like) {
    const auto place = std::ranges::lower_bound(sorted, like.Pair(), {}, &Touch::Pair);
    return place != sorted.end() && place->Pair() == like.Pair() ? &*place : nullptr;
}

}  // namespace

Touch::Side::Side(const ColliderProxy& proxy) : collider(&proxy.collider), serial(proxy.Serial()) {
    if (proxy.Owner() && proxy.Owner()->body.node != collider->node) bodyNode = proxy.Owner()->body.node;
}

Touch::Touch(const ColliderProxy& a, const ColliderProxy& b, Kind touchKind, Vec2 normalTowardsB)
    : first(a), second(b), kind(touchKind), normal(normalTowardsB) {
    // Gives a pair the same key whichever way round it is found: serials 7 and 3 become (3, 7),
    // and the normal is flipped so that it still points towards the second.
    if (first.serial < second.serial) return;
    std::swap(first, second);
    normal = -normal;
}

bool Touch::IsBroken() const {
    const auto isGone = [](const Side& side) {
        return !side.collider || ColliderProxy::SerialOf(*side.collider) != side.serial;
    };
    return isGone(first) || isGone(second);
}

template <class Test>
bool Touches::EndIf(Test hasEnded) {
    // Collected first and told after the erasing, so that no hook runs while `standing` is being
    // altered.
    std::vector<Touch> ended;
    std::erase_if(standing, [&](const Touch& touch) {
        if (!hasEnded(touch)) return false;
        // An exit reports no contact points.
        ended.emplace_back(touch).pointCount = 0;
        return true;
    });
    for (const Touch& touch : ended) TellBoth(touch, kExit);
    return !ended.empty();
}

void Touches::Update(std::vector<Touch> found) {
    // Of a pair's equal findings the latest is kept, which is the nearest to where the step ended.
    std::ranges::reverse(found);
    // Equal kinds stay in reversed order and `unique` keeps the first of each pair. Findings Solid
    // A, Trigger, Solid B are reversed to B, Trigger, A, then sorted to B, A, Trigger, and B is
    // kept.
    std::ranges::stable_sort(found, {},
                             [](const Touch& touch) { return std::pair(touch.Pair(), touch.kind); });
    found.erase(std::ranges::unique(found, {}, &Touch::Pair).begin(), found.end());

    // A pair whose kind changes, say from Solid to Trigger, gets an exit here as the old kind and
    // an enter below as the new one.
    EndIf([&](const Touch& touch) {
        const Touch* now = FindPair(found, touch);
        return !now || now->kind != touch.kind;
    });
    for (const Touch& touch : found) {
        // An exit hook, or a hook called earlier in this loop, may have broken this touch.
        if (touch.IsBroken()) continue;
        // Searched anew for each touch, since a hook may have changed `standing`.
        const auto place = std::ranges::lower_bound(standing, touch.Pair(), {}, &Touch::Pair);
        const bool isNew = place == standing.end() || place->Pair() != touch.Pair();
        if (isNew) standing.insert(place, touch);
        else *place = touch;
        // Passes the element of `found`, a local list, which stays valid even if a hook alters
        // `standing`.
        TellBoth(touch, isNew ? kEnter : kStay);
    }
}

// An exit hook may break more touches.
void Touches::EndBroken() {
    while (EndIf(std::mem_fn(&Touch::IsBroken))) continue;
}

const Touch* Touches::Find(const Touch& like) const { return FindPair(standing, like); }

}  // namespace ember
