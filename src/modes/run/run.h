#pragma once

namespace ember {

class Registry;

/// The run levels: a crowd of runners that jumps where its leader jumps, and a duel with the police at the
/// end.
void RegisterRunMode(Registry& registry);

}  // namespace ember
