#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"

namespace ember {

class Sprite;

/// A weapon lying in a level, which the player may try out until he next sees the home screen. A level offers
/// one at most once a run, and weapons offered lately are skipped.
class KnifeInGame final : public Component {
public:
    /// The scenes of this run in which a weapon was picked up.
    static inline constinit ClassWide<std::vector<std::string>> weaponShowingSession;
    static inline constinit ClassWide<std::vector<int>> ListWeponShowed;

    int knifeID = 0;
    Ref<Sprite> knifeRenderer;
    /// By weapon id.
    std::vector<Picture> knifeSprites;

    static void Describe(Schema<KnifeInGame>& schema);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    static std::vector<int> Candidates();
    void PickUp();
};

}  // namespace ember
