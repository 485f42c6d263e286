#pragma once

namespace ember {

class Registry;

void RegisterHud(Registry& registry);

}  // namespace ember
