/*
 * Creates the framework's canvas at its own creation, and puts a loading popup on it at the first
 * request to show or hide one. Later requests toggle that same popup. While active, the popup
 * moves itself to the front each frame, so that nodes added beside it later do not cover it.
 */
#include "frame/pages/canvas_manager.h"

#include <cmath>

#include "engine/graphics/label.h"
#include "engine/ui/canvas.h"

namespace ember::AFramework::UI {

void BaseUIMenu::Pop() { CanvasManager::PopMenu(*this); }

void SystemLoadingPopup::Describe(Schema<SystemLoadingPopup>& schema) {
    schema.Link("WaitText", &SystemLoadingPopup::waitText);
}

void SystemLoadingPopup::OnCreate() {
    const Ref<Canvas> canvas = node->GetAbove<Canvas>();
    if (!canvas) return;
    // The label's size is the one for a canvas whose shorter side is 1080.
    const Vec2 room = canvas->node->Area().Size();
    // A canvas whose shorter side is 540 halves the label's size.
    waitText->size *= std::min(room.x, room.y) / 1080;
}

void SystemLoadingPopup::OnFrame() {
    node->BringToFront();
    // The beat runs from 0 up to 3 seconds and starts over: 0.5 shows one dot, 1.5 two and 2.5
    // three. Spaces take the place of absent dots, so the number of characters stays the same.
    const double beat = std::fmod(Time::RealNow(), 3);
    waitText->text = fmt::format("Loading.{}{}", beat >= 1 ? '.' : ' ', beat >= 2 ? '.' : ' ');
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
    CanvasManager& manager = *I();
    if (!manager.loadingPopup)
        manager.loadingPopup = Template("SystemLoadingPopup").Instantiate({manager.canvas});
    manager.loadingPopup->SetActive(show);
}

void CanvasManager::OnCreate() { canvas = Template("FrameworkCanvas").Instantiate({node}); }

}  // namespace ember::AFramework::UI
