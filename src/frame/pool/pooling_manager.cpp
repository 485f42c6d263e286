/*
 * Keeps copies of templates in two lists and lends them out again before making new ones. OnLoad
 * fills in missing templates, OnStart makes the first inactive copies, and HandOut reuses a
 * matching copy or adds one. Nobody has to hand a copy back: deactivating its node frees it,
 * whether OnFrame does that when its time is up or other code does. A reference in the lists turns
 * empty when its node is destroyed, so it is tested before use.
 */
#include "frame/pool/pooling_manager.h"

namespace ember {
namespace {

Ref<Node> AddCopy(const PoolingInfo& row, Placement placement, std::vector<Ref<Node>>& copies) {
    // HandOut finds free copies by this name, so it must stay the name of the row's key.
    placement.name = NameOf(row.nameItem);
    return copies.emplace_back(row.source.Instantiate(placement));
}

}  // namespace

void PoolingInfo::Describe(Schema<PoolingInfo>& schema) {
    schema.Field("nameItem", &PoolingInfo::nameItem)
        .Field("itemType", &PoolingInfo::itemType)
        .Field("template", &PoolingInfo::source)
        .Field("countStartSpawn", &PoolingInfo::countStartSpawn);
}

void PoolingManager::Describe(Schema<PoolingManager>& schema) {
    schema.Field("vfxPoolingInfo", &PoolingManager::vfxPoolingInfo)
        .Field("objectPoolingInfo", &PoolingManager::objectPoolingInfo)
        .Field("keyIceFakeTemplate", &PoolingManager::keyIceFakeTemplate)
        .Field("keyFireFakeTemplate", &PoolingManager::keyFireFakeTemplate)
        .Field("heartFakeTemplate", &PoolingManager::heartFakeTemplate)
        .Field("magnetFakeTemplate", &PoolingManager::magnetFakeTemplate)
        .Field("keyChestFakeTemplate", &PoolingManager::keyChestFakeTemplate)
        .Field("fakeAvatarRedTemplate", &PoolingManager::fakeAvatarRedTemplate)
        .Field("fakeAvatarBlueTemplate", &PoolingManager::fakeAvatarBlueTemplate);
}

Ref<Node> PoolingManager::GetVFX(NameItemPool key, std::optional<Vec2> position, Ref<Node> parent) {
    return HandOut(vfxPoolingInfo, listVFXPool, key, position, parent);
}

Ref<Node> PoolingManager::GetObject(NameItemPool key, std::optional<Vec2> position, Ref<Node> parent) {
    return HandOut(objectPoolingInfo, listObjectPool, key, position, parent);
}

void PoolingManager::DisableObjectWithTime(Ref<Node> object, float seconds) {
    // Entries add up. With returns due in 1 and 3 seconds, the first deactivates the object, and
    // Reuse drops the second if the copy goes out again before then. An empty object, as from
    // ShowVFX with an unknown key, is simply discarded when due.
    timedReturns.push_back({object, Time::Now() + seconds});
}

void PoolingManager::DisableAllObject() {
    timedReturns.clear();
    for (Copies* copies : {&listObjectPool, &listVFXPool}) std::erase(*copies, Ref<Node>());
    for (const Ref<Node>& child : node->Children()) child->SetActive(false);
}

Ref<Node> PoolingManager::ShowVFX(NameItemPool key, Vec2 position, float seconds) {
    const Ref<PoolingManager> pool = Existing();
    if (!pool) return nullptr;
    const Ref<Node> effect = pool->GetVFX(key, position);
    pool->DisableObjectWithTime(effect, seconds);
    return effect;
}

void PoolingManager::OnLoad() {
    for (auto* table : {&vfxPoolingInfo, &objectPoolingInfo}) {
        for (PoolingInfo& row : *table) {
            // Must be done before OnStart, because WarmUp already instantiates from it.
            if (!row.source) row.source = Template(std::string(NameOf(row.nameItem)));
        }
    }
}

void PoolingManager::OnStart() {
    WarmUp(vfxPoolingInfo, ItemPoolType::VFX, listVFXPool);
    WarmUp(objectPoolingInfo, ItemPoolType::OBJECT, listObjectPool);
}

void PoolingManager::OnFrame() {
    // One at a time, since what is deactivated may use the pool.
    const auto isDue = [](const TimedReturn& entry) { return entry.due < Time::Now(); };
    for (;;) {
        const auto next = std::ranges::find_if(timedReturns, isDue);
        if (next == timedReturns.end()) return;
        const Ref<Node> object = next->object;
        // The entry goes before the deactivation, which may run code that changes timedReturns and
        // would leave the iterator dangling.
        timedReturns.erase(next);
        if (object) object->SetActive(false);
    }
}

void PoolingManager::WarmUp(const std::vector<PoolingInfo>& table, ItemPoolType type, Copies& copies) {
    for (const PoolingInfo& row : table) {
        if (row.itemType != type) continue;
        // A row with a count of 0 gets its first copy from HandOut, on demand.
        for (int i = 0; i < row.countStartSpawn; ++i) AddCopy(row, {node}, copies)->SetActive(false);
    }
}

Ref<Node> PoolingManager::HandOut(const std::vector<PoolingInfo>& table, Copies& copies, NameItemPool key,
                                  std::optional<Vec2> position, Ref<Node> parent) {
    const Placement placement{parent ? parent : node, position};
    const auto free = std::ranges::find_if(copies, [&](const Ref<Node>& copy) {
        // A doomed copy is passed over although it is inactive, since it is about to vanish.
        return copy && !copy->IsActive() && copy->name == NameOf(key) && !copy->IsDoomed();
    });
    if (free != copies.end()) return Reuse(*free, placement);
    const auto row = std::ranges::find(table, key, &PoolingInfo::nameItem);
    // There is no upper limit: with three copies of a key all active, the next request makes a
    // fourth.
    return row == table.end() ? nullptr : AddCopy(*row, placement, copies);
}

Ref<Node> PoolingManager::Reuse(Ref<Node> copy, const Placement& placement) {
    // A return that is left over from its last use would cut this one short.
    std::erase_if(timedReturns, [&](const TimedReturn& entry) { return entry.object == copy; });
    // Without a position, the requested parent is not applied to a reused copy either.
    if (placement.position) {
        copy->SetParent(placement.parent, Keep::LocalPose);
        copy->SetPosition(*placement.position);
    }
    // Comes last, so that components see the new place when enabled. A DelayDespawVFX also queues
    // its return at this point, which the erasure above would remove if it came later.
    copy->SetActive(true);
    return copy;
}

}  // namespace ember
