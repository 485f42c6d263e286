#pragma once

#include "engine/script.h"

// What the buttons and the clips of popups call.

namespace ember {

class Animator;

/// Closes a popup that an animator drives, and passes on the events of its clips.
class PopupAnimationController final : public Component {
public:
    Action<> compledAnim;
    Action<> event1;

    static void Describe(Schema<PopupAnimationController>& schema);

    void ClosePanel();
    void CompletedAnimClose() { compledAnim.Raise(); }
    void Event1() { event1.Raise(); }

private:
    /// Left unset, it is the one on its own node.
    Ref<Animator> animator;
    std::string anim_Close = "close";
};

/// Puts a popup away at the end of its closing clip.
class ClosePopupEventAnimatpr final : public Component {
public:
    /// True deactivates its node; false returns to the default page.
    bool isDisable = false;
    bool showBanner = false;

    static void Describe(Schema<ClosePopupEventAnimatpr>& schema);

    void ClosePopup();
};

/// Opens the settings, where they are a page.
class HomeSetting final : public Component {
public:
    static void Describe(Schema<HomeSetting>& schema) {
        schema.Operation("SettingClick", &HomeSetting::SettingClick);
    }

    void SettingClick();
};

/// Opens and closes the settings, where they are a plain popup.
class SettingStartGame final : public Component {
public:
    static void Describe(Schema<SettingStartGame>& schema);

    void Setting() { Show(true); }
    void btnXSetting() { Show(false); }

private:
    void Show(bool shown);

    Ref<Node> popSetting;
};

}  // namespace ember
