/*
 * Blinks a warning object in two independent ways. Watch runs from the start where there is a
 * security camera and shows the sign while isSeeThePlayer is set; Blink runs on request, until
 * StopWarning or the end of a given time. StopWarning ends the requested blink but not Watch,
 * which can show the sign again.
 */
#include "levels/bombs/warning_manager.h"

#include "engine/skeleton/skeleton.h"

namespace ember {
namespace {

constexpr std::string_view kBlink = "blink";

}  // namespace

void WarningManager::Describe(Schema<WarningManager>& schema) {
    schema.Field("timePerFrame", &WarningManager::timePerFrame)
        .Link("warningObject", &WarningManager::warningObject)
        .Link("securityCamera", &WarningManager::securityCamera);
}

void WarningManager::OnStart() {
    StopWarning();
    isSeeThePlayer = false;
    if (securityCamera) Start(Watch());
}

Routine WarningManager::Watch() {
    for (;;) {
        // Waits before the test too, so the loop still gives up control on the rounds that it
        // skips.
        co_await GameSeconds(timePerFrame);
        if (!isSeeThePlayer) continue;
        warningObject->SetActive(true);
        co_await GameSeconds(timePerFrame);
        warningObject->SetActive(false);
    }
}

void WarningManager::ShowWarningScene() {
    isCanShow = true;
    Stop(kBlink);
    Start(kBlink, Blink());
}

void WarningManager::ShowWarningTime(float time) {
    ShowWarningScene();
    // Set after ShowWarningScene, whose Stop(kBlink) would otherwise cancel this timer with the
    // old blink. Sharing the name lets a new request drop an earlier time limit.
    Delay(kBlink, time, [this] { StopWarning(); });
}

Routine WarningManager::Blink() {
    while (isCanShow) {
        warningObject->SetActive(true);
        co_await GameSeconds(timePerFrame);
        warningObject->SetActive(false);
        co_await GameSeconds(timePerFrame);
    }
}

void WarningManager::StopWarning() {
    Stop(kBlink);
    warningObject->SetActive(false);
    isCanShow = false;
}

void WarningObjectControll::Describe(Schema<WarningObjectControll>& schema) {
    schema.Link("animWarning", &WarningObjectControll::animWarning);
}

void WarningObjectControll::OnStart() { animWarning->Loop("idle"); }

void WarningObjectControll::ShowWarning() { animWarning->Loop("warning"); }

}  // namespace ember
