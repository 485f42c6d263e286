#pragma once

namespace ember {

class Registry;

/// Names every mechanism of the classic levels.
void RegisterMechanisms(Registry& registry);

}  // namespace ember
