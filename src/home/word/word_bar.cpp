// The word manager's side in the level: the letters on the pickups, the bar of the word and the letters that
// fly into it.

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "frame/profile/game_config.h"
#include "home/word/letters.h"

namespace ember {
namespace {

// A step of 60 with slots 50 wide leaves a gap of 10 between neighbours.
constexpr float kSlotStep = 60;
constexpr float kSlotWidth = 50;
constexpr float kBarHeight = 50;
constexpr float kSlotDelayStep = 0.1f;
/// Each letter taken keeps the bar up for so long.
constexpr float kBarSeconds = 3;
constexpr float kCompleteCheckSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr std::string_view kFlyingName = "LetterFake";

/// Where a node's local position would put `target`, both being under one parent.
Vec2 LocalPlaceOf(const Node& node, const Node& target) {
    // Adds the target's anchor to its local position, then takes off the node's own anchor. Along
    // one axis, an anchor of 100 and a position of 20, seen from an anchor of 50, give 70.
    return target.AnchorPoint() + target.LocalPosition() - node.AnchorPoint();
}

}  // namespace

void WordInGameManager::OnStart() {
    PlaceLetters();
    SpawnLetterSlot(letterWordInGame);
}

bool WordInGameManager::PlacesLetters() const {
    // The comparison is strict: with 7 as the unlocked level, level 8 gets letters and a replay of
    // level 7 gets none.
    return GameConfig::GetlevelUnlock() < GameConfig::CurrentLevel && !letterWordInGame.empty();
}

void WordInGameManager::PlaceLetters() {
    listLetterInGameController = World::FindAll<LetterIngameController>();
    const size_t placed = PlacesLetters() ? letterCurrentNotCollected.size() : 0;
    for (size_t i = 0; i < listLetterInGameController.size(); ++i) {
        const Ref<LetterIngameController>& pickup = listLetterInGameController[i];
        // Letters go out in word order. With four missing and three pickups, the fourth waits for
        // a later level; with one missing, the other two pickups are hidden.
        if (i < placed) pickup->SetLetter(letterCurrentNotCollected[i]);
        else pickup->node->SetActive(false);
    }
}

void WordInGameManager::SpawnLetterSlot(const std::vector<LetterInGameInfo>& letters) {
    for (const Ref<LetterSlotController>& slot : listLetterSlotController) {
        if (slot) slot->node->Destroy();
    }
    listLetterSlotController.clear();
    if (!wordParentRect || !letterSlotTemplate) return;
    const auto count = static_cast<float>(letters.size());
    // The last slot needs no gap after it: five letters take 5 * 60 - 10 = 290.
    const float width = count * kSlotStep - (kSlotStep - kSlotWidth);
    wordParentRect->SetSize({width, kBarHeight});
    for (size_t i = 0; i < letters.size(); ++i) {
        const Ref<Node> copy = letterSlotTemplate.Instantiate({.parent = wordParentRect});
        const auto place = static_cast<float>(i);
        // Centres the row on the parent: at a width of 290 the first slot sits at -145 + 25 = -120
        // and the fifth at 120.
        copy->SetLocalPosition({-width / 2 + kSlotStep * place + kSlotWidth / 2, 0});
        const Ref<LetterSlotController> slot = copy->Get<LetterSlotController>();
        slot->SetData(letters[i]);
        slot->SetDelayTimeTweenAnim(place * kSlotDelayStep);
        // Must follow SetData, which hides the green pictures that this may show again.
        slot->CheckCollected();
        slot->maxTimeDelayOfAnim = (count - 1) * kSlotDelayStep;
        listLetterSlotController.push_back(slot);
    }
}

Ref<LetterSlotController> WordInGameManager::GetLetterSlotCollect(int id) const {
    // The id alone is enough, as it is the letter's place in the word and so differs between
    // repeated letters.
    const auto slot = std::ranges::find_if(
        listLetterSlotController,
        [id](const Ref<LetterSlotController>& each) { return each && each->GetID() == id; });
    return slot == listLetterSlotController.end() ? nullptr : *slot;
}

Ref<Node> WordInGameManager::GetFakeObj(const std::string& name) {
    for (const Ref<Node>& copy : listObjFake) {
        // An active copy is still in flight, so two letters taken within half a second get a copy
        // each.
        if (copy && copy->name == name && !copy->IsActive()) return copy;
    }
    if (name != kFlyingName || !letterFlyTemplate || !wordParentRect) return nullptr;
    const Ref<Node> copy = letterFlyTemplate.Instantiate({.parent = wordParentRect, .name = name});
    copy->SetActive(false);
    listObjFake.push_back(copy);
    return copy;
}

void WordInGameManager::SetPosLetterInGame(int id, Vec2 startPos, const Picture& letterSprite) {
    // Restarting both routines counts from the latest letter: with letters taken at 0 and 2
    // seconds, the bar stays until 5. This comes before the lookups below, so the bar and the
    // check run even when no flight can be made.
    Stop("ShowWordBar");
    Start("ShowWordBar", ShowWordBar());
    Stop("CheckWordComplete");
    Start("CheckWordComplete", CheckWordComplete());
    const Ref<LetterSlotController> slot = GetLetterSlotCollect(id);
    const Ref<Node> copy = GetFakeObj(std::string(kFlyingName));
    if (!slot || !copy) return;
    // Moved while still hidden, so that a used copy does not show at the slot where it last
    // landed.
    copy->SetPosition(startPos);
    ShowAtQuarterSize(*copy->Child(0)->Get<Sprite>(), letterSprite);
    copy->SetActive(true);
    FlyLetter(copy, slot);
}

void WordInGameManager::FlyLetter(Ref<Node> copy, Ref<LetterSlotController> slot) {
    const auto land = [copy, slot] {
        Tween::StopAll(copy);
        copy->SetActive(false);
        // The slot is tested again because SpawnLetterSlot may have destroyed it during the
        // flight.
        if (slot) slot->CheckCollected();
    };
    Tween::LocalMove(copy, LocalPlaceOf(*copy, *slot->node), kFlightSeconds)
        .Eased(Ease::InCirc)
        .OnComplete({this, land});
}

Routine WordInGameManager::ShowWordBar() {
    if (!wordParentRect) co_return;
    wordParentRect->SetActive(true);
    co_await GameSeconds(kBarSeconds);
    wordParentRect->SetActive(false);
}

Routine WordInGameManager::CheckWordComplete() {
    // The wait also lets Collect count the letter, which it does only after SetPosLetterInGame has
    // returned.
    co_await GameSeconds(kCompleteCheckSeconds);
    if (!IsWordComplete()) co_return;
    for (const Ref<LetterSlotController>& slot : listLetterSlotController) {
        if (slot) slot->PlayCompleteAim();
    }
}

}  // namespace ember
