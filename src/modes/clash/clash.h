#pragma once

namespace ember {

class Registry;

/// Names every component of the clash.
void RegisterClash(Registry& registry);

}  // namespace ember
