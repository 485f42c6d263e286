#pragma once

namespace ember {

class Registry;

/// The tsunami: two runners on an endless map that grows faster and wider, for as long as they last.
void RegisterTsunamiMode(Registry& registry);

}  // namespace ember
