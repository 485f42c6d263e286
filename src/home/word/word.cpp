/*
 * Adds the word's components to the given registry in one call, so callers need only word.h.
 */
#include "home/word/word.h"

#include "engine/scene/registry.h"
#include "home/word/letters.h"
#include "home/word/word_completed_controller.h"

namespace ember {

void RegisterWord(Registry& registry) {
    registry.Add<WordInGameManager, LetterIngameController, LetterSlotController, WordCompletedController>();
}

}  // namespace ember
