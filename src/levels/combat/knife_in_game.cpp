/*
 * Offers one locked weapon as a pickup in a level and gives it to the hero who touches it.
 * OnCreate either hides the node or draws an id from Candidates, and a hero entering the trigger
 * leads to PickUp, which hands that id to the Catalogue. Two class-wide lists outlive the single
 * pickup: one holds the scenes where a weapon was taken, the other the ids offered lately.
 */
#include "levels/combat/knife_in_game.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"

namespace ember {
namespace {

bool IsTrying() { return !GameConfig::IsUnlockedWeapon(GameConfig::SelectedWeapon); }

bool IsHero(const Collider& other) {
    // A hero's collider need not sit on the tagged node, so the tag is read from the body's node
    // when there is one.
    const Ref<Body> body = other.GetBody();
    const Node& hero = body ? *body->node : *other.node;
    return hero.HasTag("Player") || hero.HasTag("PlayerIce");
}

}  // namespace

void KnifeInGame::Describe(Schema<KnifeInGame>& schema) {
    schema.Link("knifeRenderer", &KnifeInGame::knifeRenderer)
        .Field("knifeSprites", &KnifeInGame::knifeSprites);
}

std::vector<int> KnifeInGame::Candidates() {
    std::vector<int> candidates;
    for (const int id : GameConfig::skinWeaponDefaults) {
        if (!GameConfig::IsUnlockedWeapon(id) && id != GameConfig::SelectedWeapon &&
            std::ranges::find(*ListWeponShowed, id) == ListWeponShowed->end())
            candidates.push_back(id);
    }
    return candidates;
}

void KnifeInGame::OnCreate() {
    const std::vector<int> candidates = Candidates();
    const bool pickedUpHere =
        std::ranges::find(*weaponShowingSession, Scenes::ActiveName()) != weaponShowingSession->end();
    if (pickedUpHere || candidates.empty() || IsTrying()) {
        node->SetActive(false);
        return;
    }
    knifeID = Random().Pick(candidates);
    ListWeponShowed->push_back(knifeID);
    // The candidates were counted before this offer. With five to offer, the sizes compared are 1
    // with 3, 2 with 2 and 3 with 1, so the third offer empties the list; signed sizes keep a
    // single candidate from wrapping below zero.
    if (std::ssize(*ListWeponShowed) > std::ssize(candidates) - 2) ListWeponShowed->clear();
    knifeRenderer->image = knifeSprites.at(knifeID);
}

void KnifeInGame::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) PickUp();
}

void KnifeInGame::PickUp() {
    Catalogue::PickUpWeapon(knifeID);
    PlaySound("MagnetCollect");
    weaponShowingSession->push_back(Scenes::ActiveName());
    PoolingManager::ShowVFX(NameItemPool::CollectWeaponIngameVFX, node->Position(), 1);
    PostEvent(this, EventID::UpdateShopSkin);
    node->SetActive(false);
}

}  // namespace ember
