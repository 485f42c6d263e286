#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"
#include "frame/profile/level_records.h"

namespace ember {

class Label;
class PageView;
class Sprite;

/// A cell of the level list: the level's number or the icon of its kind, grey while it is locked. A tap
/// starts the level, and marks it as a replay when it has been won before.
class ItemSelectLevelController final : public Component {
public:
    /// From 1.
    int level = 1;

    static void Describe(Schema<ItemSelectLevelController>& schema);

    void Init();
    void Click();

private:
    void OnStart() override;
    void OnEnable() override { Init(); }

    bool IsLocked() const;
    void ShowIcon(const Picture& picture);

    Ref<Label> levelText;
    Ref<Node> iconLock;
    Ref<Sprite> iconLevelSpecial;
    Ref<Sprite> frameAvatarImage;
    Picture frameGraySprite;
    Picture frameGreenSprite;
    /// Behind plain and bonus levels.
    Ref<Node> bGParent;
    Picture iconRescueOn;
    Picture iconRescueOff;
    Picture iconDark;
    Picture iconDroneOn;
    Picture iconDroneOff;
    Picture iconRunOn;
    Picture iconRunOff;
    LevelType levelType = LevelType::Coin;
};

/// The page of the level list: how far the player has come, and the arrows between its pages.
class SelectLevelPanel final : public Component {
public:
    static void Describe(Schema<SelectLevelPanel>& schema);

    void Init();
    void CheckArrow();

private:
    void OnStart() override { Init(); }
    void OnEnable() override { Init(); }

    Ref<Label> levelProgressText;
    Ref<Node> arrowPageLeftButton;
    Ref<Node> arrowPageRightButton;
    Ref<PageView> simple;
};

}  // namespace ember
