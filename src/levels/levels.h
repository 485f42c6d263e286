#pragma once

namespace ember {

class Registry;

/// Names every component of the classic levels.
void RegisterLevels(Registry& registry);

}  // namespace ember
