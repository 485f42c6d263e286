#pragma once

namespace ember {

class Registry;

/// Spikes, saws, rocks, the cross, pinwheels, bombs, torches, security cameras and the falling foe.
void RegisterHazards(Registry& registry);

}  // namespace ember
