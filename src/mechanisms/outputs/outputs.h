#pragma once

namespace ember {

class Registry;

/// Names what the switch groups drive, the mover and the carriers.
void RegisterOutputs(Registry& registry);

}  // namespace ember
