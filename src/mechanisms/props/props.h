#pragma once

namespace ember {

class Registry;

/// Boxes, springs, jets, pools and the light of dark levels.
void RegisterProps(Registry& registry);

}  // namespace ember
