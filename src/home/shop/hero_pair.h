#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/skeleton/skeleton.h"

namespace ember {

/// Which of the two sets of attack sounds a screen plays: the shop's and the new item page's ("KunaiAttack"),
/// or those of the levels, which the try popups share ("KunaiWP").
enum class AttackVoice { Duel, Field };

/// The fire hero and the ice hero of a home screen, dressed alike and moving together.
struct HeroPair {
    Ref<Skeleton> fire;
    Ref<Skeleton> ice;
    /// The thrown knife of each, for a screen whose figures do not draw it themselves.
    Ref<Node> fireKnife;
    Ref<Node> iceKnife;

    bool Exist() const { return fire && ice; }
    /// The fire hero as the boy and the ice hero as the girl; `MixSkinManager::kNoWeapon` for none.
    void Dress(int skin, int weapon) const;
    void Play(const std::string& animation, const PlayOptions& options = {}) const;
    void Loop(const std::string& animation) const { Play(animation, {.loop = true}); }
    void ShowKnives(bool shown) const;
    /// Both strike once with the weapon, to the sound of a swing that is drawn apart from the animation's.
    /// `onComplete` comes once for each figure.
    void Attack(int weapon, AttackVoice voice, float speed, Callback<> onComplete) const;
};

/// Waits, a frame at a time, until both figures are there.
Routine UntilBothExist(HeroPair pair);
Routine UntilExists(Ref<Skeleton> figure);

/// Dresses a figure in a single skin, from the pose at rest, and lets it go on with what it played.
void WearAlone(Ref<Skeleton> figure, const std::string& skin);

/// One figure strikes once with the weapon, to its sound.
void StrikeWith(Ref<Skeleton> figure, int weapon, AttackVoice voice, PlayOptions options);

}  // namespace ember
