#pragma once

namespace ember {

class Registry;

/// Names the buttons, levers and the groups that link them to what they drive.
void RegisterSwitches(Registry& registry);

}  // namespace ember
