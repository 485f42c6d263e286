#pragma once

namespace ember {

class Registry;

void RegisterFrame(Registry& registry);

}  // namespace ember
