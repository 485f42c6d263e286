#pragma once

namespace ember {

class Registry;

void RegisterKits(Registry& registry);

}  // namespace ember
