#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

class Label;
class Skeleton;
class Sprite;

/// A card of the personal shop, which holds one skin behind a cover. Once the cover is open, the player
/// watches rewarded ads one at a time up to the skin's count, and then takes the skin.
class PersonalItem final : public Component {
public:
    /// The n of its saved keys.
    int itemIndex = 0;
    /// The skin that it holds.
    int skinIndex = 0;
    /// Its place in the remote list of skins, which gives its count of ads.
    int indexList = 0;
    /// The cover is closed.
    bool facedUp = true;

    static void Describe(Schema<PersonalItem>& schema);

    /// Takes the skin of a new hand, or what the card has saved.
    void UpdateItem(int skin, bool forceDisableButton);
    /// Shows the ads watched and the button that is due.
    void SetProgressData(bool forceDisableButton);
    /// Empties the card for a new hand, and closes its cover.
    void Reset();
    void SetSkin();
    /// The skins of all four cards are owned.
    static bool CheckAllSkin();

    /// Opens the cover.
    void RotateCardFunc();
    void AdsButtonClick();
    void GetSkinClick();

    /// The ads that its skin costs.
    int Target() const;
    /// Holds a skin that is not owned, and has watched all its ads.
    bool IsClaimable() const;

private:
    void OnLoad() override;
    void OnEnable() override;

    /// Where the cover is for what is saved: closed, or all the way down.
    void PlaceCover();
    Routine SlideCover(float step);
    void PopIn(const Ref<Node>& button);

    Ref<Node> Door;
    /// Opens the cover too, and shows while it is shut.
    Ref<Node> openButton;
    Ref<Node> adsButton;
    Ref<Node> getButton;
    Ref<Label> getButtonText;
    Ref<Sprite> getButtonImage;
    Picture unlockedSprite;
    Picture getSprite;
    Ref<Label> progressText;
    Ref<Node> progressImage;
    /// Holds the bar and its text.
    Ref<Node> progressGroup;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Vec2 coverClosedAt;
};

/// A step of a tutorial for pets, which waits for both heroes to have one. Nothing gives pets.
class PetTutorial final : public Component {
public:
    static void Describe(Schema<PetTutorial>& schema) { schema.Link("step", &PetTutorial::step); }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> step;
};

}  // namespace ember
