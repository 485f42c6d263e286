/*
 * Turns skin numbers and enemy names into the skin names of a rig and puts them on a skeleton. All
 * the forms that only change skins end in `Dress`, which holds the checks for an empty skeleton or
 * a missing rig; `SetSkeletonData` swaps the rig itself.
 */
#include "frame/figures/mix_skin.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"

namespace ember {
namespace {

void Dress(Ref<Skeleton> skeleton, const std::vector<std::string>& skins) {
    if (skeleton && skeleton->HasRig()) skeleton->Wear(skins);
}

// The match is exact: "Fire" gives "Enemies/B0", while "fire" or an empty name gives "Enemies/G0".
std::string EnemyBody(std::string_view nameChar) { return nameChar == "Fire" ? "Enemies/B0" : "Enemies/G0"; }

}  // namespace

void MixSkinManager::SetSkinSkeleton(Ref<Skeleton> skeleton, int indexSkin, bool isBoy, int indexWeapon) {
    // Skin 3 for a boy with weapon 2 wears "Char/B3" and "Sword/S2"; with `kNoWeapon` just
    // "Char/B3".
    std::vector skins{fmt::format("{}{}", isBoy ? "Char/B" : "Char/G", indexSkin)};
    if (indexWeapon != kNoWeapon) skins.push_back(fmt::format("Sword/S{}", indexWeapon));
    Dress(skeleton, skins);
}

void MixSkinManager::SetSkinSkeleton(Ref<Skeleton> skeleton, const std::string& name) {
    Dress(skeleton, {name});
}

void MixSkinManager::SetSkeletonData(Ref<Skeleton> skeleton, const std::string& rig,
                                     const std::string& skinName) {
    // No `HasRig` check here, since this call is what supplies the rig.
    if (skeleton && !rig.empty()) skeleton->SetRig(rig, {skinName});
}

void MixSkinEnemy::SetSkinSkeleton(Ref<Skeleton> skeleton, std::string_view nameChar) {
    Dress(skeleton, {EnemyBody(nameChar), "Sword/S0"});
}

void MixSkinEnemy::SetSkinSkeletonUI(Ref<Skeleton> skeleton, std::string_view nameChar) {
    if (skeleton) Log::Info("3");
    SetSkinSkeleton(skeleton, nameChar);
}

void MixSkinEnemy::SetSkinSkeletonUI(Ref<Skeleton> skeleton, int, int, std::string_view nameChar) {
    SetSkinSkeleton(skeleton, nameChar);
}

void MixSkinEnemy::SetSkillSkeleton(Ref<Skeleton> skeleton, int, std::string_view nameChar) {
    Dress(skeleton, {EnemyBody(nameChar), "Weapon/S0"});
}

}  // namespace ember
