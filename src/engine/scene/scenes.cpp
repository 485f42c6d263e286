/*
 * Takes requests for scene changes and carries out only the newest. `Load` stores the name and
 * hands out a number; `LoadRequested` brings the done count up to the last number, builds the new
 * tree, and only then clears the old scene and admits the new one.
 */
#include "engine/scene/scenes.h"

#include "engine/core/time.h"
#include "engine/data/assets.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace ember {

// A threshold, so overtaken requests finish too: after requests 1, 2 and 3, one `LoadRequested`
// sets the count to 3.
bool SceneLoad::IsDone() const { return Scenes::Get().doneCount >= number; }

SceneLoad Scenes::Load(const std::string& name) {
    Get().requested = name;
    return SceneLoad(++Get().requestCount);
}

SceneLoad Scenes::Load(int buildIndex) {
    const std::vector<std::string> names = Names();
    if (buildIndex < 0 || buildIndex >= std::ssize(names))
        throw Fault("no scene has the build index {}", buildIndex);
    return Load(names[buildIndex]);
}

int Scenes::ActiveBuildIndex() {
    const Data::List& names = Assets::Manifest()["scenes"].Items();
    const auto name = std::ranges::find(names, ActiveName(), &Data::Text);
    return name == names.end() ? -1 : name - names.begin();
}

std::vector<std::string> Scenes::Names() {
    return Assets::Manifest()["scenes"].As<std::vector<std::string>>();
}

Data Scenes::NodesOf(const std::string& name) {
    if (Data nodes = Find(name)) return nodes;
    throw Fault("there is no scene '{}'", name);
}

Data Scenes::Find(const std::string& name) {
    const std::string file = "scenes/" + name + ".yaml";
    // A file wins over the sources, and an earlier source over a later one.
    if (Assets::Find(file)) return Assets::ReadYaml(file);
    for (const Source& source : Get().sources) {
        if (Data nodes = source(name)) return nodes;
    }
    return {};
}

bool Scenes::LoadRequested() {
    if (std::exchange(doneCount, requestCount) == requestCount) return false;
    // A copy, since hooks that run during the change may call `Load` and overwrite `requested`.
    const std::string name = requested;
    std::unique_ptr<Node> holder;
    try {
        holder = NodeBuilder::Build(Blueprint::ExpandAll(NodesOf(name)));
    } catch (const Fault& fault) {
        Faults::Report("loading " + name, fault.what());
        return false;
    }
    World::Get().Clear(false);
    // The old scene may have gone in the middle of slow motion.
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep);
    active = name;
    World::Get().Admit(*holder, nullptr);
    return true;
}

}  // namespace ember
