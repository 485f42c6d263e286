/*
 * Enters the four animation types, from Animator to TweenPlayer, into the registry that the caller
 * hands in.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween_player.h"
#include "engine/scene/registry.h"

namespace ember {

void RegisterAnimation(Registry& registry) { registry.Add<Animator, ClipPlayer, Timeline, TweenPlayer>(); }

}  // namespace ember
