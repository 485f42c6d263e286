#pragma once

namespace ember {

class Registry;

void RegisterArena(Registry& registry);

}  // namespace ember
