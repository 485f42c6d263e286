/*
 * Maps a pointer's pixels through the main view to the world, then into a node's space.
 */
#include "engine/input/pointer.h"

#include "engine/graphics/camera.h"

namespace ember {

Vec2 Pointer::InWorld() const { return Camera::MainView().ToWorld(position); }

Vec2 Pointer::In(const Node& node) const { return node.DrawnToWorld().Inverse().Point(InWorld()); }

}  // namespace ember
