#pragma once

#include "frame/singleton.h"

namespace ember {

/// The kinds of things that are pooled. Each copy's node is named like its key.
enum class NameItemPool {
    DeadFireVFX,
    DeadIceVFX,
    StarReviveFireVFX,
    StarReviveIceVFX,
    ChangeCharacterVFX,
    SmokeRuns,
    Jump,
    JumpDown,
    Enemidie,
    PhutMau,   ///< a puff of blood
    EffDeath,  ///< a flying piece of a corpse
    RockFallBreak,
    BloodEff,
    CoinItemCollectVFX,
    CoinEnemyGold,
    HeartItemCollectVFX,
    MagnetItemCollectVFX,
    KeyChestItemCollectVFX,
    Boom,
    CardChest,
    Ghost,
    CollectWeaponIngameVFX,
    BloodPurple,
    WeaponHit,
    ExplosionBoom
};

enum class ItemPoolType { VFX, OBJECT };

/// A row of one of the pool's two tables.
struct PoolingInfo {
    NameItemPool nameItem{};
    /// A row is warmed up only in the table of its own type.
    ItemPoolType itemType = ItemPoolType::VFX;
    /// `template` in data; left unset, it is the template named like the key.
    Template source;
    int countStartSpawn = 0;

    static void Describe(Schema<PoolingInfo>& schema);
};

/// Hands out copies of effects and small objects. A copy is free again as soon as its node is inactive.
class PoolingManager final : public SceneSingleton<PoolingManager> {
public:
    std::vector<PoolingInfo> vfxPoolingInfo;
    std::vector<PoolingInfo> objectPoolingInfo;

    // What flies into the HUD's counters. The HUD copies these itself.
    Template keyIceFakeTemplate;
    Template keyFireFakeTemplate;
    Template heartFakeTemplate;
    Template magnetFakeTemplate;
    Template keyChestFakeTemplate;
    Template fakeAvatarRedTemplate;
    Template fakeAvatarBlueTemplate;

    static void Describe(Schema<PoolingManager>& schema);

    /// Empty for a key that the table lacks. Without a position, the copy stays where it last was; with one,
    /// it goes under `parent`, or under the pool, and keeps its local scale and rotation.
    Ref<Node> GetVFX(NameItemPool key, std::optional<Vec2> position = {}, Ref<Node> parent = nullptr);
    Ref<Node> GetObject(NameItemPool key, std::optional<Vec2> position = {}, Ref<Node> parent = nullptr);
    /// Deactivates it after some game time, unless it has been handed out anew by then.
    void DisableObjectWithTime(Ref<Node> object, float seconds);
    /// Takes back what is still under the pool, after a scene change.
    void DisableAllObject();

    /// Shows an effect for some game time. Empty when there is no pool, or no such effect in it.
    static Ref<Node> ShowVFX(NameItemPool key, Vec2 position, float seconds);

private:
    using Copies = std::vector<Ref<Node>>;
    struct TimedReturn {
        Ref<Node> object;
        double due;
    };

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    void WarmUp(const std::vector<PoolingInfo>& table, ItemPoolType type, Copies& copies);
    Ref<Node> HandOut(const std::vector<PoolingInfo>& table, Copies& copies, NameItemPool key,
                      std::optional<Vec2> position, Ref<Node> parent);
    Ref<Node> Reuse(Ref<Node> copy, const Placement& placement);

    Copies listVFXPool;
    Copies listObjectPool;
    std::vector<TimedReturn> timedReturns;
};

}  // namespace ember
