#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

// Dressing figures. An empty skeleton, or one without a rig, is left alone; a skin that the rig lacks is a
// `Fault`. One `Skeleton` serves the world and the canvas, so each "UI" form is its twin under another name.

namespace ember {

class Skeleton;

namespace MixSkinManager {

inline constexpr int kNoWeapon = -1;

/// A hero: the fire hero is the boy, the ice hero the girl.
void SetSkinSkeleton(Ref<Skeleton> skeleton, int indexSkin, bool isBoy, int indexWeapon);
/// A single skin, without a weapon.
void SetSkinSkeleton(Ref<Skeleton> skeleton, const std::string& name);
template <class... Args>
void SetSkinSkeletonUI(Ref<Skeleton> skeleton, const Args&... args) {
    SetSkinSkeleton(skeleton, args...);
}

/// Turns it into another figure altogether.
void SetSkeletonData(Ref<Skeleton> skeleton, const std::string& rig, const std::string& skinName);

}  // namespace MixSkinManager

/// `nameChar` is "Fire" for the red enemy; anything else is the blue one.
namespace MixSkinEnemy {

void SetSkinSkeleton(Ref<Skeleton> skeleton, std::string_view nameChar);
inline constexpr auto& SetSkinSkeletonEnableSkill = SetSkinSkeleton;
inline constexpr auto& SetSkillSkeletonUI = SetSkinSkeleton;
void SetSkinSkeletonUI(Ref<Skeleton> skeleton, std::string_view nameChar);
void SetSkinSkeletonUI(Ref<Skeleton> skeleton, int indexSkin, int indexSkill, std::string_view nameChar);
/// With the skill's weapon in place of the sword.
void SetSkillSkeleton(Ref<Skeleton> skeleton, int indexSkill, std::string_view nameChar);

}  // namespace MixSkinEnemy
}  // namespace ember
