#pragma once

namespace ember {

/// Lets each scene `Level_N` come from its file in levels/.
void ServeLevelFiles();

}  // namespace ember
