#pragma once

#include <any>

#include "frame/singleton.h"

namespace ember {

class Label;

namespace AFramework::UI {

enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };

/// Base of whatever sits on the service framework's own canvas.
class BaseUIComp : public Component {};

/// A menu on that canvas.
class BaseUIMenu : public BaseUIComp {
public:
    eUILayer _UILayer = eUILayer::Menu;
    /// In seconds.
    float MenuActiveTime = 0;

    virtual void Init(const std::vector<std::any>& /*initParams*/) {}
    /// Takes it off the screen, and keeps it for another time.
    virtual void Pop();
    virtual void HandleSafeChoice() {}

    void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
    void ResetActiveTime() { MenuActiveTime = 0; }
};

/// Darkens the screen, and says that something is loading.
class SystemLoadingPopup final : public BaseUIMenu {
public:
    SystemLoadingPopup() { _UILayer = eUILayer::AlwaysOnTop; }

    static void Describe(Schema<SystemLoadingPopup>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Label> waitText;
};

/// Keeps the service framework's own canvas, which lies over the game's.
class CanvasManager final : public FrameworkSingleton<CanvasManager> {
public:
    static void ShowSystemLoadingPopup(bool show);
    static void PopMenu(BaseUIMenu& menu) { menu.node->SetActive(false); }

private:
    void OnCreate() override;

    Ref<Node> canvas;
    Ref<Node> loadingPopup;
};

}  // namespace AFramework::UI
}  // namespace ember
