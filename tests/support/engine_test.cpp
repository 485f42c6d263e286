#include "support/engine_test.h"

#include "engine/scene/node_builder.h"

namespace ember {

EngineTest::~EngineTest() {
    engine->Shutdown();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void EngineTest::Relaunch(std::uint64_t seed) {
    if (engine) {
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
    engine.emplace(EngineOptions{.assetFolders = {FIXTURES_FOLDER}, .seed = seed});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrameTime);
}

Bitmap EngineTest::Screenshot() {
    if (!display || display->PixelSize() != Graphics::ScreenSize()) {
        display.emplace(DisplayOptions{.size = Graphics::ScreenSize(), .offscreen = true});
    }
    return display->Capture(Graphics::Draw());
}

Ref<Node> EngineTest::Build(const std::string& yaml) {
    const auto holder = NodeBuilder::Build(Blueprint::ExpandAll(Data::Parse(yaml, "test.yaml")));
    const Ref<Node> first = holder->Child(0);
    World::Get().Admit(*holder, nullptr);
    return first;
}

std::string EngineTest::LoadError(const std::string& yaml) {
    try {
        Build(yaml);
        return "";
    } catch (const Fault& fault) {
        return fault.what();
    }
}

Ref<Node> EngineTest::Named(std::string_view name) {
    for (const Ref<Node>& root : World::Roots()) {
        if (root->name == name) return root;
        if (const Ref<Node> node = root->Find(name)) return node;
    }
    throw Fault("the test has no node '{}'", name);
}

}  // namespace ember
