#pragma once

#include "engine/scene/scenes.h"
#include "engine/script.h"

// These load a scene at once: without the mask, and leaving the bus, the banner and the pool as they are.

namespace ember {

inline constexpr int kSplashBuildIndex = 1;

/// For a control that leads to the splash.
class SplashController final : public Component {
public:
    static void Describe(Schema<SplashController>& schema) {
        schema.Operation("DoJoinGame", &SplashController::DoJoinGame);
    }

    void DoJoinGame() { Scenes::Load(kSplashBuildIndex); }
};

/// Goes on to the next scene of the build after some game time.
class LoadNextScene final : public Component {
public:
    float withDelay = 2;

    static void Describe(Schema<LoadNextScene>& schema) {
        schema.Field("withDelay", &LoadNextScene::withDelay);
    }

private:
    void OnStart() override {
        Delay(withDelay, [] { Scenes::Load(Scenes::ActiveBuildIndex() + 1); });
    }
};

/// A loading screen, which gives way to a scene after five seconds of real time.
class LoadingScenesControll final : public Component {
public:
    std::string NextScenes;

    static void Describe(Schema<LoadingScenesControll>& schema) {
        schema.Field("NextScenes", &LoadingScenesControll::NextScenes);
    }

private:
    void OnEnable() override { countTime = 5; }
    void OnFrame() override {
        countTime -= Time::RealDelta();
        if (countTime > 0) return;
        countTime = 150;  // long enough for the scene to be gone
        Scenes::Load(NextScenes);
    }

    float countTime = 0;
};

/// For a button that leads to a scene.
class GotoSceneButtonController final : public Component {
public:
    std::string GotoSceneName;

    static void Describe(Schema<GotoSceneButtonController>& schema) {
        schema.Field("GotoSceneName", &GotoSceneButtonController::GotoSceneName)
            .Operation("OnButtonPressed", &GotoSceneButtonController::OnButtonPressed);
    }

    void OnButtonPressed() { Scenes::Load(GotoSceneName); }
};

}  // namespace ember
