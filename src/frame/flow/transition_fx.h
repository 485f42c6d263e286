#pragma once

#include "frame/singleton.h"

namespace ember {

class Animator;

/// The mask that hides a scene change.
class TransitionFX final : public SceneSingleton<TransitionFX> {
public:
    /// False from when the mask starts to close until it has opened again.
    static inline constinit ClassWide<bool> fadeDone;

    static void Describe(Schema<TransitionFX>& schema);

    /// Closes the mask. The action runs whenever the mask has opened, until another one is given.
    void StartFade(Callback<> action = {});
    /// Opens it.
    void EndFade();
    /// The event at the end of the opening.
    void EndFadeAction();

private:
    Ref<Animator> animator;
    Callback<> myAction;
};

}  // namespace ember
