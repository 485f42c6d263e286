#pragma once

#include "frame/singleton.h"

namespace ember {

/// The scene loader: it changes scenes behind the mask, and clears up after the old one.
class SceneMgr final : public SceneSingleton<SceneMgr> {
public:
    /// The real seconds that the mask is given to close.
    static constexpr float kMaskSeconds = 0.584f;

    /// From a request until the new scene stands. Buttons that lead somewhere ignore taps meanwhile.
    bool isLoading = false;
    /// The scene of the last level that was asked for.
    std::string nameLevel;
    std::string nameSceneHome = "Home";
    std::string nameSceneSLevel = "Level_";
    std::string nameSceneStory = "Story";

    static void Describe(Schema<SceneMgr>& schema);

    /// Past the last level, it leads home.
    void LoadSceneLevel(int level);
    /// The scene that a level is played in, by the remote level order: its name, and its number.
    std::string GetLevelName(int level) const;
    int GetIndexLevel(int level) const;

    void LoadSceneHome() { LoadAsyncScene(nameSceneHome); }
    void LoadSceneStory() { LoadAsyncScene(nameSceneStory); }
    void LoadSceneWithName(const std::string& name) { LoadAsyncScene(name); }
    void LoadAsyncScene(const std::string& name);

private:
    void VisitHome();
    Routine ChangeScene(std::string name);
};

/// Has no part in scene changes; `SceneMgr` makes them.
class KelmoxSceneManager final : public SceneSingleton<KelmoxSceneManager> {};

}  // namespace ember
