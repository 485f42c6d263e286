#pragma once

#include "engine/script.h"

namespace ember {

class Timeline;

/// Leads from the opening story into the game, at its end or by its skip button.
class StoryManager final : public Component {
public:
    static void Describe(Schema<StoryManager>& schema);

    void Skip();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Continue();

    Ref<Node> btnSkip;
    Ref<Timeline> timeline;
};

}  // namespace ember
