/*
 * Joins the two ends of a letter's way: the pickup in the level and the slot in the word bar. Both
 * take their pictures from the WordInGameManager, the pickup in SetLetter and the slot in SetData.
 * A hero's touch leads to Collect, which starts the flight through the manager and then counts the
 * letter. When the flight lands, the slot asks the manager whether its letter is counted and turns
 * green.
 */
#include "home/word/letters.h"

#include "engine/animation/tween_player.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// Once every slot has begun its celebration.
constexpr float kGreenAfterCelebration = 1;

}  // namespace

void ShowAtQuarterSize(Sprite& sprite, const Picture& picture) {
    sprite.image = picture;
    sprite.node->SetSize(picture.Bounds().Size() * 0.25f);
}

void LetterIngameController::Describe(Schema<LetterIngameController>& schema) {
    schema.Link("displayLetterSpriteRender", &LetterIngameController::displayLetterSpriteRender);
}

void LetterIngameController::SetLetter(LetterInGameInfo info) {
    letterIngameInfo = info;
    // Without a row the letter is still held and can be taken; only the picture stays as it was.
    if (const AlphabetSprite* row = WordInGameManager::Instance()->FindAlphabetSprite(info.letter))
        displayLetterSpriteRender->image = row->letterSpriteGreen;
}

void LetterIngameController::Collect() {
    // Taken once: two heroes may touch it in the same step.
    const std::optional<LetterInGameInfo> info = std::exchange(letterIngameInfo, std::nullopt);
    if (!info) return;
    PlaySound("HeartCollect");
    const Ref<WordInGameManager> word = WordInGameManager::Instance();
    word->SetPosLetterInGame(info->id, displayLetterSpriteRender->node->Position(),
                             displayLetterSpriteRender->image);
    // Counting after the flight has started is early enough, since the slot looks at the count
    // only on landing.
    word->CollectLetterInGame(*info);
    node->SetActive(false);
}

void LetterIngameController::OnTriggerEnter(Collider& other) {
    if (IsHero(*other.node)) Collect();
}

void LetterSlotController::Describe(Schema<LetterSlotController>& schema) {
    schema.Link("tweenAnim", &LetterSlotController::tweenAnim)
        .Link("letterDisplayBG", &LetterSlotController::letterDisplayBG)
        .Link("letterDisplay", &LetterSlotController::letterDisplay)
        .Link("letterDisplayFake", &LetterSlotController::letterDisplayFake);
}

void LetterSlotController::SetData(LetterInGameInfo info) {
    letterIngameInfo = info;
    // Both green pictures are hidden before the lookup, so a letter without a row does not look
    // collected either.
    letterDisplay->node->SetActive(false);
    letterDisplayFake->node->SetActive(false);
    const AlphabetSprite* row = WordInGameManager::Instance()->FindAlphabetSprite(info.letter);
    if (!row) return;
    ShowAtQuarterSize(*letterDisplayBG, row->letterSpriteGray);
    ShowAtQuarterSize(*letterDisplay, row->letterSpriteGreen);
    ShowAtQuarterSize(*letterDisplayFake, row->letterSpriteGreen);
}

void LetterSlotController::CheckCollected() {
    if (WordInGameManager::Instance()->IsIdLetterCollected(GetID(), GetLetter())) ShowTextCollected();
}

void LetterSlotController::ShowTextCollected() {
    letterDisplayFake->node->SetActive(true);
    TweenPlayer::RestartAll(letterDisplayFake->node);
    letterDisplay->node->SetActive(true);
}

void LetterSlotController::PlayCompleteAim() {
    tweenAnim->Restart();
    // Each slot waits for the longest delay, not its own, so they turn green together: with five
    // letters, 0.4 + 1 = 1.4 seconds.
    Delay(maxTimeDelayOfAnim + kGreenAfterCelebration, [this] { ShowTextCollected(); });
}

void LetterSlotController::SetDelayTimeTweenAnim(float time) { tweenAnim->delay = time; }

}  // namespace ember
