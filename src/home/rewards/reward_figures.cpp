/*
 * Dresses two figures with one look, differing in the boy flag, and touches neither until both
 * waits have ended.
 */
#include "home/rewards/reward_figures.h"

#include "engine/skeleton/skeleton.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "home/catalogue/catalogue.h"

namespace ember {
namespace {

Wait UntilExists(const Ref<Skeleton>& figure) {
    return Until([&figure] { return static_cast<bool>(figure); });
}

void Dress(const Ref<Skeleton>& figure, bool isBoy, const PairLook& look) {
    MixSkinManager::SetSkinSkeletonUI(figure, look.skin, isBoy, look.weapon);
    if (look.idleOf) figure->Loop(Catalogue::InFolderOf(*look.idleOf, CharacterState::Idle));
}

}  // namespace

Routine DressPair(Ref<Skeleton> playerFire, Ref<Skeleton> playerIce, PairLook look) {
    // The wait holds its figure by reference. DressPair takes its figures by value, so they live
    // in the coroutine and outlast the suspension.
    co_await UntilExists(playerFire);
    co_await UntilExists(playerIce);
    Dress(playerFire, true, look);
    Dress(playerIce, false, look);
}

}  // namespace ember
