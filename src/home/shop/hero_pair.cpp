/*
 * Moves the shop's two heroes as one: a call on the pair goes to both figures, and the free
 * functions serve a single figure. The attack sound is played once for a strike, even when two
 * figures make it.
 */
#include "home/shop/hero_pair.h"

#include <utility>

#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "home/catalogue/catalogue.h"

namespace ember {
namespace {

void PlayAttackSound(int weapon, AttackVoice voice) {
    const Weapon held(weapon);
    const std::string swing = Utils::GetRandom(CharacterState::Attack);
    PlaySound(voice == AttackVoice::Duel ? held.DuelSound(swing) : held.AttackSound(swing));
}

}  // namespace

void HeroPair::Dress(int skin, int weapon) const {
    MixSkinManager::SetSkinSkeletonUI(fire, skin, true, weapon);
    MixSkinManager::SetSkinSkeletonUI(ice, skin, false, weapon);
}

void HeroPair::Play(const std::string& animation, const PlayOptions& options) const {
    // A figure that is missing is passed over, so the other still plays.
    for (const Ref<Skeleton>& figure : {fire, ice}) {
        if (figure) figure->Play(animation, options);
    }
}

void HeroPair::ShowKnives(bool shown) const {
    for (const Ref<Node>& knife : {fireKnife, iceKnife}) {
        if (knife) knife->SetActive(shown);
    }
}

void HeroPair::Attack(int weapon, AttackVoice voice, float speed, Callback<> onComplete) const {
    PlayAttackSound(weapon, voice);
    Play(Catalogue::AttackOf(weapon), {.speed = speed, .onComplete = std::move(onComplete)});
    // Nothing here hides the knives again; that is left to the caller's onComplete, as
    // SkinShopMgr::SetAnimAttack does.
    if (Weapon(weapon).IsThrownKnife()) ShowKnives(true);
}

// Takes the pair by value, since the coroutine goes on reading it after the call has returned.
Routine UntilBothExist(HeroPair pair) {
    const std::function<bool()> exist = [pair] { return pair.Exist(); };
    co_await Until(exist);
}

Routine UntilExists(Ref<Skeleton> figure) {
    const std::function<bool()> exists = [figure] { return static_cast<bool>(figure); };
    co_await Until(exists);
}

void WearAlone(Ref<Skeleton> figure, const std::string& skin) {
    // Read before the skin changes, and looped afterwards even if it was playing just once. An
    // empty name starts nothing.
    const std::string playing = figure->Playing();
    MixSkinManager::SetSkinSkeleton(figure, skin);
    if (!playing.empty()) figure->Loop(playing);
}

void StrikeWith(Ref<Skeleton> figure, int weapon, AttackVoice voice, PlayOptions options) {
    PlayAttackSound(weapon, voice);
    figure->Play(Catalogue::AttackOf(weapon), std::move(options));
}

}  // namespace ember
