#pragma once

namespace ember {

class Registry;

void RegisterFoes(Registry& registry);

}  // namespace ember
