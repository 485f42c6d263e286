#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/data/data.h"

namespace ember {

/// A scene change that has been asked for.
class SceneLoad {
public:
    explicit SceneLoad(int requestNumber) : number(requestNumber) {}

    /// The scene stands, or has failed to load, or a later request has taken this one's place.
    bool IsDone() const;

private:
    int number;
};

/// The game's scenes, one of which stands at a time. The manifest's `scenes` lists them by build index.
class Scenes : public Current<Scenes> {
public:
    /// Gives the nodes of a scene that has no file in scenes/, or nothing.
    using Source = std::function<Data(const std::string& name)>;

    /// Replaces the scene at the start of the next frame. A scene with wrong data is a fault, and the old one
    /// stays. Every scene starts with the default physics step.
    static SceneLoad Load(const std::string& name);
    static SceneLoad Load(int buildIndex);

    static const std::string& ActiveName() { return Get().active; }
    /// -1 for a scene that the manifest does not list.
    static int ActiveBuildIndex();
    static std::vector<std::string> Names();

    static void AddSource(Source source) { Get().sources.push_back(std::move(source)); }
    static bool Exists(const std::string& name) { return static_cast<bool>(Find(name)); }
    /// The nodes of a scene by name; throws a `Fault` when there is no such scene.
    static Data NodesOf(const std::string& name);

    /// Carries out the last request, if there is one; true when the scene has changed.
    bool LoadRequested();

private:
    friend class SceneLoad;

    static Data Find(const std::string& name);

    std::vector<Source> sources;
    std::string active;
    std::string requested;
    int requestCount = 0;
    int doneCount = 0;
};

}  // namespace ember
