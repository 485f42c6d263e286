#pragma once

namespace ember {

class Registry;

/// Button gates, the timed gate, the lever, the counterweight lift, chains and the chain bridge, and the
/// rumble of what moves.
void RegisterGates(Registry& registry);

}  // namespace ember
