#pragma once

namespace ember {

class Registry;

void RegisterUi(Registry& registry);

}  // namespace ember
