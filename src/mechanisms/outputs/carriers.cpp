#include "mechanisms/outputs/carriers.h"

#include "engine/physics/physics.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

// Riding keeps the passenger's place in the world, as a child would, and ends by itself when the carrier
// goes; a passenger that has already moved on to another carrier is left to it.
void TakeAlong(Node& carrier, Node& passenger) { passenger.Ride(carrier); }

void LetGo(Node& carrier, Node& passenger) {
    if (passenger.Parent() == &carrier) passenger.SetParent(nullptr);
}

}  // namespace

void PlatformMove::OnCollisionEnter(const Collision& collision) {
    TakeAlong(*node, MovingNode(collision.other));
}

void PlatformMove::OnCollisionExit(const Collision& collision) { LetGo(*node, MovingNode(collision.other)); }

void SetParent::OnCollisionEnter(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (isCanCheckCollision && IsHero(other)) TakeAlong(*node, other);
}

void SetParent::OnCollisionExit(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (isCanCheckCollision && IsHero(other) && other.IsActiveInScene()) LetGo(*node, other);
}

void SetParentForBox::OnCollisionEnter(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (other.HasTag("box")) TakeAlong(*node, other);
}

void SetParentForBox::OnCollisionExit(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (other.HasTag("box")) LetGo(*node, other);
}

}  // namespace ember
