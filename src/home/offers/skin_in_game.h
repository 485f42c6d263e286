#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// The trial skin of a classic level: two small heroes in a locked skin, which a hero touches to wear it for
/// the rest of the level after an ad.
class SkinInGame final : public Component {
public:
    static void Describe(Schema<SkinInGame>& schema);

    /// On track 0 of the pickup's own figure.
    void SetAnimation(const std::string& name, bool loop, float time);

private:
    static constexpr int kNone = -1;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void GetIdSkinAvailable();
    Routine SetSkinPlayer();
    void SetItemAnim();
    bool IsOnOffer() const;

    Ref<Skeleton> itemSkeleton;
    Ref<Skeleton> boySkeleton;
    Ref<Skeleton> girlSkeleton;
    /// A skin that two lists hold comes twice.
    std::vector<int> listAllIdSkinAvailable;
    int skinIndex = kNone;
    /// Touches wait while its ad runs.
    bool isOffering = false;
};

}  // namespace ember
