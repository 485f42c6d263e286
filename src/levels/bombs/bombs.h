#pragma once

namespace ember {

class Registry;

void RegisterBombs(Registry& registry);

}  // namespace ember
