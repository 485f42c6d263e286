/*
 * Lays a running track out of map chunks and moves the backdrop tiles ahead with it. The manager's
 * posSpawNextMap is where the next chunk starts, and listMapHasSpaw holds the chunks in use,
 * oldest first. When a chunk's marker leaves the view, SpawMap switches the oldest chunk off and
 * PlaceNext adds another at the end, filled with items, enemies and coins. Chunks and their
 * contents come from pools in which an inactive copy counts as free. Gaps scale with the tsunami's
 * speed ratio and are 0 without its controller.
 */
#include "modes/tsunami/maps_manager.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "modes/tsunami/mode_tsunami_controller.h"

namespace ember {
namespace {

/// Seen by the camera, yet not by the player.
constexpr float kHiddenAlpha = 0.004f;
constexpr float kTileWidth = 30;
constexpr float kDropSeconds = 0.5f;
constexpr float kUnread = -100;
constexpr int kFirstChunks = 2;

float Ratio() {
    const Ref<ModeTsunamiController> mode = ModeTsunamiController::Existing();
    return mode ? mode->speedRatio() : 0;
}

void Hide(const Ref<Sprite>& sprite) {
    if (sprite) sprite->color.a = kHiddenAlpha;
}

/// The first resting copy of that name in the pool, or a new one added to it.
Ref<Node> Reuse(std::vector<Ref<Node>>& pool, const Template& from, const std::string& name, Ref<Node> holder,
                Placement placement) {
    // The name tells which template a copy came from. A free copy is placed before it is switched
    // on, so that OnEnable code sees the new position.
    for (const Ref<Node>& copy : pool) {
        if (!copy || copy->IsActive() || copy->name != name) continue;
        copy->SetParent(placement.parent);
        copy->SetPosition(*placement.position);
        copy->SetActive(true);
        return copy;
    }
    const Ref<Node> parent = placement.parent;
    placement.parent = holder;
    // Later searches go by this name; without it the copy would not be found again.
    placement.name = name;
    const Ref<Node> copy = from.Instantiate(placement);
    copy->SetParent(parent);
    pool.push_back(copy);
    return copy;
}

}  // namespace

void MapsManager::Describe(Schema<MapsManager>& schema) {
    schema.Field("itemSpaw1", &MapsManager::itemSpaw1)
        .Field("enemySpaw1", &MapsManager::enemySpaw1)
        .Field("listMapsSpaw", &MapsManager::listMapsSpaw)
        .Field("listCoinSpaw", &MapsManager::listCoinSpaw)
        .Link("mapStart", &MapsManager::mapStart)
        .Link("posSpaw", &MapsManager::posSpaw);
}

void MapsManager::OnStart() {
    mapStart->SetTerrainSortingOrder();
    posSpawNextMap = mapStart->posSpawNextMap->Position();
    // The start chunk is listed like the others and so is the first to be switched off, but it is
    // not put in the pool; ResetMap brings it back.
    listMapHasSpaw = {mapStart->node};
    SpawMapFirst(false);
}

float MapsManager::Gap() const { return DCFS * Ratio(); }

void MapsManager::SpawMapFirst(bool revive) {
    for (int round = 0; round < kFirstChunks; ++round) PlaceNext(revive ? Gap() : 0);
}

// Contents go in after the chunk is placed, because they are set at the current positions of its
// spawn points. With posSpawNextMap.x at 60 and a gap of 4, the chunk stands at 64.
void MapsManager::PlaceNext(float gap) {
    const int index = RandomIndex();
    Log::Info("Index: {}", index);
    mapSpaw = GetMap(index, {posSpawNextMap.x + gap, 0}, nullptr);
    mapSpawController = mapSpaw->Get<MapController>();
    mapSpawController->CreatItemInMap();
    posSpawNextMap = mapSpawController->posSpawNextMap->Position();
    listMapHasSpaw.push_back(mapSpaw);
}

// Draws until the index differs from the last, so no chunk follows itself. With a single template
// the loop could draw nothing but 0 and never end, hence the early return.
int MapsManager::RandomIndex() {
    const int count = static_cast<int>(listMapsSpaw.size());
    if (count < 2) return indexMapHasRandom = 0;
    int index = indexMapHasRandom;
    while (index == indexMapHasRandom) index = Random().Int(0, count);
    return indexMapHasRandom = index;
}

void MapsManager::SpawMap() {
    if (!listMapHasSpaw.empty()) {
        // Switched off before PlaceNext, so that Reuse can already hand this copy out again.
        listMapHasSpaw.front()->SetActive(false);
        listMapHasSpaw.erase(listMapHasSpaw.begin());
    }
    PlaceNext(Gap());
}

void MapsManager::ResetMap() {
    for (const Ref<Node>& chunk : listMapHasSpaw) chunk->SetActive(false);
    listMapHasSpaw.clear();
    // The start chunk goes to the end of the track laid so far, not back to the origin, and the
    // new chunks follow with the current gap.
    mapStart->node->SetPosition({posSpawNextMap.x, 0});
    posSpawNextMap = mapStart->posSpawNextMap->Position();
    listMapHasSpaw = {mapStart->node};
    mapStart->ResetMap();
    mapStart->node->SetActive(true);
    SpawMapFirst(true);
}

Ref<Node> MapsManager::GetMap(int index, Vec2 position, Ref<Node> parent) {
    return Reuse(listMapsPool, listMapsSpaw.at(index), fmt::format("Map{}", index), node,
                 {.parent = parent ? parent : node, .position = position});
}

Ref<Node> MapsManager::GetItem(const Template& item, Vec2 position, Ref<Node> parent) {
    return Reuse(listItemPool, item, item.Name(), node, {.parent = parent, .position = position});
}

Ref<Node> MapsManager::GetCoin(const Template& coin, Vec2 position, Ref<Node> parent) {
    return Reuse(listCoinsPool, coin, coin.Name(), node, {.parent = parent, .position = position});
}

// Int leaves out its upper bound, so the index stays inside the list; the list must not be empty.
const Template& MapsManager::GetObjCoin() const {
    return listCoinSpaw[static_cast<size_t>(Random().Int(0, static_cast<int>(listCoinSpaw.size())))];
}

void MapController::Describe(Schema<MapController>& schema) {
    schema.Link("rootStart", &MapController::rootStart)
        .Link("posSpawItem", &MapController::posSpawItem)
        .Link("posSpawEnemy", &MapController::posSpawEnemy)
        .Link("posSpawCoin", &MapController::posSpawCoin)
        .Link("terrainRenderers", &MapController::terrainRenderers)
        .Link("posSpawNextMap", &MapController::posSpawNextMap)
        .Link("checkBeCameVisibleMap", &MapController::checkBeCameVisibleMap);
}

void MapController::OnStart() {
    if (rootStart) rootStart->SetActive(false);
}

void MapController::CreatItemInMap() {
    ResetMap();
    MapsManager& maps = *MapsManager::Instance();
    for (const Ref<Node>& point : posSpawItem) maps.GetItem(maps.itemSpaw1, point->Position(), nullptr);
    for (const Ref<Node>& point : posSpawEnemy) maps.GetItem(maps.enemySpaw1, point->Position(), nullptr);
    for (const Ref<Node>& point : posSpawCoin)
        maps.GetCoin(maps.GetObjCoin(), {point->Position().x, 0}, nullptr);
    SetTerrainSortingOrder();
}

void MapController::SetTerrainSortingOrder() {
    MapsManager& maps = *MapsManager::Instance();
    // The counter runs on across chunks: if one takes 10 to 12, the next starts at 13.
    for (const Ref<Renderer>& terrain : terrainRenderers) terrain->order = maps.indexSortLayer++;
}

// While hasSetPos is true the marker ignores leaving the view, so a chunk freshly laid ahead does
// not call SpawMap.
void MapController::ResetMap() {
    if (checkBeCameVisibleMap) checkBeCameVisibleMap->hasSetPos = true;
}

void CheckBeCameVisibleMap::OnStart() {
    rendererS = node->Get<Sprite>();
    Hide(rendererS);
}

void CheckBeCameVisibleMap::OnBecameInvisible() {
    if (hasSetPos || !ModeTsunamiController::isPlayGame) return;
    if (const Ref<MapsManager> maps = MapsManager::Existing()) maps->SpawMap();
}

void CheckBeCameVisibleItem::Describe(Schema<CheckBeCameVisibleItem>& schema) {
    schema.Link("item", &CheckBeCameVisibleItem::item).Link("rendererS", &CheckBeCameVisibleItem::rendererS);
}

void CheckBeCameVisibleItem::OnStart() { Hide(rendererS); }

void CheckBeCameVisibleItem::OnBecameInvisible() {
    // Until hasShow is set the item stays on; switching it off frees a pooled copy for Reuse.
    if (hasShow) item->SetActive(false);
}

void BGManager::Describe(Schema<BGManager>& schema) { schema.Link("listItem", &BGManager::listItem); }

void BGManager::OnStart() { ResetBG(); }

void BGManager::ResetBG() {
    indexSetPosBG = 0;
    for (const Ref<BGItem>& tile : listItem) SetPosItem(*tile);
}

// Tiles stand at 30 times the running index: three tiles go to 0, 30 and 60, and the next to leave
// the view goes to 90.
void BGManager::SetPosItem(BGItem& item) {
    item.node->SetPosition({kTileWidth * static_cast<float>(indexSetPosBG++), 0});
    item.hasSetPos = true;
}

void BGItem::OnBecameInvisible() {
    if (hasSetPos) return;
    if (const Ref<BGManager> backdrop = BGManager::Existing()) backdrop->SetPosItem(*this);
}

void AutoFar::Describe(Schema<AutoFar>& schema) {
    schema.Field("autoFar", &AutoFar::autoFar).Link("coll2D", &AutoFar::coll2D);
}

void AutoFar::OnEnable() {
    if (!autoFar) return;
    // PosY equal to kUnread means that no height is given, and the node keeps its own.
    const float height = PosY == kUnread ? node->LocalPosition().y : PosY;
    node->SetLocalPosition({MapsManager::DCFS * Ratio(), height});
    if (coll2D) coll2D->SetEnabled(true);
}

void AutoFar::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player") && !other.HasTag("PlayerIce")) return;
    // The collider goes off at the first touch so that the runners behind do not start the drop
    // again; OnEnable turns it back on.
    if (coll2D) coll2D->SetEnabled(false);
    Tween::LocalMoveY(node, 0, kDropSeconds);
}

}  // namespace ember
