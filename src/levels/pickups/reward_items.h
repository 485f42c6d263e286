#pragma once

#include "engine/core/callback.h"
#include "engine/script.h"
#include "services/analytics/vocabulary.h"

namespace ember {

class Skeleton;

/// What the heart and the magnet share: free once, or else paid with a rewarded ad (`isAds`, which shows a
/// film); a cancelled ad leaves it where it is, to be touched again.
class RewardPickup : public Component {
public:
    bool isAds = false;
    Ref<Skeleton> playerSkeleton;

    static void Describe(Schema<RewardPickup>& schema);

    /// On track 0 of its skeleton.
    void SetAnimation(const std::string& name, bool loop, float speed);

protected:
    /// Hidden when it is free and the free one has been taken; else it floats, with its film if it costs an
    /// ad.
    void Present(bool isFreeOneTaken);
    /// The ad, and `grant` once it has been watched. The controls are let go of around it.
    void Offer(RewardID placement, const Callback<>& grant);
    /// The world's position, where its fly-in starts.
    Vec2 Place() const { return node->Position(); }
    void Hide() { node->SetActive(false); }

private:
    /// Touches wait while its ad runs.
    bool isOffering = false;
};

/// A heart, one automatic revive, or `GameConfig::HeartAdReward` of them for an ad.
class HeartInGame final : public RewardPickup {
public:
    void CollectHeart(bool isFree);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A magnet: `GameRemote::MagnetTime` seconds of coins that fly to the hero.
class MagnetItem final : public RewardPickup {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Collect();
};

}  // namespace ember
