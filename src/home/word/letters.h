#pragma once

#include "home/word/word_in_game_manager.h"

namespace ember {

class Sprite;
class TweenPlayer;

/// A letter that a level holds for either hero to take. The word manager gives it its letter, or hides it.
class LetterIngameController final : public Component {
public:
    /// None until the manager gives it one.
    std::optional<LetterInGameInfo> letterIngameInfo;
    /// Shows the letter in the world.
    Ref<Sprite> displayLetterSpriteRender;

    static void Describe(Schema<LetterIngameController>& schema);

    /// Carries that letter, in its collected look.
    void SetLetter(LetterInGameInfo info);
    /// Sends the letter to the word bar, counts it, and goes.
    void Collect();

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A letter of the word bar: grey while it is missing, green once it is collected.
class LetterSlotController final : public Component {
public:
    LetterInGameInfo letterIngameInfo;
    /// What the slot does when the word is complete; its delay staggers the slots.
    Ref<TweenPlayer> tweenAnim;
    Ref<Sprite> letterDisplayBG;
    Ref<Sprite> letterDisplay;
    /// A copy of the letter that flares as it turns green.
    Ref<Sprite> letterDisplayFake;
    /// The delay of the last slot's celebration.
    float maxTimeDelayOfAnim = 0;

    static void Describe(Schema<LetterSlotController>& schema);

    void SetData(LetterInGameInfo info);
    /// Turns green if its letter has been collected.
    void CheckCollected();
    void ShowTextCollected();
    /// Celebrates the complete word, and turns green at the end of it.
    void PlayCompleteAim();
    void SetDelayTimeTweenAnim(float time);
    int GetID() const { return letterIngameInfo.id; }
    char GetLetter() const { return letterIngameInfo.letter; }
};

}  // namespace ember
