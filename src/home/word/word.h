#pragma once

namespace ember {

class Registry;

/// Names the components of the letter word: in the levels, and the home screen's reward for a word.
void RegisterWord(Registry& registry);

}  // namespace ember
