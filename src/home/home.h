#pragma once

namespace ember {

class Registry;

/// Names every component of the home screen.
void RegisterHome(Registry& registry);

}  // namespace ember
