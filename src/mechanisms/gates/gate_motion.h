#pragma once

#include "engine/script.h"

namespace ember {

class Collider;

/// Game time stands still: the game is paused, or a death has frozen the level. What moves a fixed step
/// each frame waits meanwhile.
inline bool IsTimeStopped() { return Time::Delta() <= 0; }

/// The bodies of the heroes who are in play.
std::vector<Ref<Collider>> HeroBodies();

/// The point of that name under a gate, for a driver that is not given one: `pos1` where it rests, `pos2`
/// where it goes.
Ref<Node> PointOf(const Ref<Node>& gate, std::string_view name);

/// Takes a point out of its parent, so that it stays where it was placed while what it marks moves.
void Detach(const Ref<Node>& point);

/// Whether moving the solid colliders of `mover` by `offset` would leave every hero clear of the rock: a hero
/// that it pushes, or that rides it upwards or sideways, must have room to go along.
bool CanShift(Node& mover, Vec2 offset);

/// Moves a gate straight towards a point by at most `step`, unless that would squeeze a hero into the rock.
void MoveTowards(Node& gate, Vec2 target, float step);

/// Puts a hero who stands inside a solid that has just appeared on top of it.
void LiftHeroesOutOf(const Collider& solid);

/// A hero stands where the collider is, or would be if it were switched on.
bool IsAnyHeroIn(const Collider& place);

/// The z part of the node's turn as a rotation about z: its sign tells which way it leans, positive for
/// anticlockwise.
float TurnZ(const Node& node);

/// Turns a node the shorter way towards an angle, by the share `fraction` of what is left.
void TurnTowards(Node& node, float degrees, float fraction);

}  // namespace ember
