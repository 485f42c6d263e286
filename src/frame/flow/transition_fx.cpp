/*
 * Plays the mask's closing and opening animations, and runs the stored action once the opening has
 * ended.
 */
#include "frame/flow/transition_fx.h"

#include "engine/animation/animator.h"

namespace ember {

void TransitionFX::Describe(Schema<TransitionFX>& schema) {
    schema.Link("animator", &TransitionFX::animator).Operation("EndFadeAction", &TransitionFX::EndFadeAction);
}

void TransitionFX::StartFade(Callback<> action) {
    fadeDone = false;
    if (action) myAction = std::move(action);
    animator->Play("TransitionMaskIn");
}

void TransitionFX::EndFade() { animator->Play("TransitionMaskOut"); }

void TransitionFX::EndFadeAction() {
    // Set before the action runs, so the action already finds the mask open.
    fadeDone = true;
    myAction();
}

}  // namespace ember
