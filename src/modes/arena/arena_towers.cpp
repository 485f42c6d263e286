/*
 * Builds the arena's towers and their rooms from level data, fills each room with heroes, enemies
 * or an item, and frames the row with the camera. A tower's InitData stacks its rooms through
 * MakeRoom, which also enters them in the level's list, and each room then spawns its own
 * occupants. The shared level singleton supplies the templates and keeps the counters, so it must
 * exist before a tower is set up. During play, rooms are added and removed with tweens while the
 * ground behind them grows or shrinks to match. The camera measures those grounds and frames them
 * again when the screen changes shape.
 */
#include "modes/arena/arena_towers.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "modes/arena/arena_level.h"

namespace ember {

namespace {

// Full height of a room background, the end point of the frame-stepped appearing.
constexpr float kRoomHeight = 2;
// The ground keeps this width at every height; only its height follows the number of rooms.
constexpr float kGroundWidth = 3.6f;

// The room's lists hold different actor types, and vectors of different Refs don't convert as a
// whole, so each element is converted to the base on its own.
template <class Actor>
void AppendActors(std::vector<Ref<ArenaEnemyBase>>& all, const std::vector<Ref<Actor>>& some) {
    for (const Ref<Actor>& actor : some) all.push_back(actor);
}

}  // namespace

// Rooms.

void RoomOfTowerController::Describe(Schema<RoomOfTowerController>& schema) {
    // Only wiring, sprites and tuning are listed. Running state such as roomInfo and
    // totalDameOfRoom stays out and is set by InitData.
    schema.Link("posSpawnCharLeft", &RoomOfTowerController::posSpawnCharLeft)
        .Link("posSpawnCharRight", &RoomOfTowerController::posSpawnCharRight)
        .Link("posSpawnCharCenter", &RoomOfTowerController::posSpawnCharCenter)
        .Link("bgSpriteRender", &RoomOfTowerController::bgSpriteRender)
        .Link("myCollider", &RoomOfTowerController::myCollider)
        .Link("hintParentObject", &RoomOfTowerController::hintParentObject)
        .Link("displayNumberOrderHintText", &RoomOfTowerController::displayNumberOrderHintText)
        .Field("bgRoomPlayerSprite", &RoomOfTowerController::bgRoomPlayerSprite)
        .Field("bgRoomPlayerSpriteGreen", &RoomOfTowerController::bgRoomPlayerSpriteGreen)
        .Field("bgRoomPlayerSpriteRed", &RoomOfTowerController::bgRoomPlayerSpriteRed)
        .Field("bgRoomEnemySprite", &RoomOfTowerController::bgRoomEnemySprite)
        .Field("bgRoomEnemySpriteGreen", &RoomOfTowerController::bgRoomEnemySpriteGreen)
        .Field("bgRoomEnemySpriteRed", &RoomOfTowerController::bgRoomEnemySpriteRed)
        .Field("speedChangeSize", &RoomOfTowerController::speedChangeSize);
}

// The order matters: the hint and the spawning read roomInfo, and the background choice reads
// roomOfTowerPlayer, so these are stored first.
void RoomOfTowerController::InitData(const RoomOfTower& info, int tower, bool onPlayerSide) {
    roomInfo = info;
    towerId = tower;
    roomOfTowerPlayer = onPlayerSide;
    // A running copy: later gains and losses change this one, while roomInfo keeps the starting
    // total.
    totalDameOfRoom = info.totalDameOfRoom;
    SetHintData();
    SpawnObject();
    SetSpriteForRoom();
}

void RoomOfTowerController::SpawnObject() {
    // Every type other than ITEM takes the character path; with an empty character list that path
    // spawns nothing.
    if (roomInfo.typeOfRoom == RoomType::ITEM) SpawnItem();
    else SpawnCharacter();
}

Vec2 RoomOfTowerController::PointOf(SpawnDirection direction) const {
    const Ref<Node>& point = direction == SpawnDirection::Left    ? posSpawnCharLeft
                             : direction == SpawnDirection::Right ? posSpawnCharRight
                                                                  : posSpawnCharCenter;
    // A spawn point that isn't linked counts as the room's local origin.
    return point ? point->LocalPosition() : Vec2{};
}

// Gives the side opposite the occupant, so a newcomer faces it: with an enemy on the Right the
// answer is the Left point. A centred occupant shares the Center point with the newcomer.
Vec2 RoomOfTowerController::GetPosSpawn() const {
    switch (roomSpawnDirection) {
        case SpawnDirection::Right: return PointOf(SpawnDirection::Left);
        case SpawnDirection::Left: return PointOf(SpawnDirection::Right);
        default: return PointOf(SpawnDirection::Center);
    }
}

// Unlike GetPosSpawn, this is the occupant's own side.
Vec2 RoomOfTowerController::GetStartPosSpawn() const { return PointOf(roomSpawnDirection); }

// Walks the room's actor list in order. Heroes are left to the level; the others are instantiated
// under this room's node and sorted into one of three typed lists.
void RoomOfTowerController::SpawnCharacter() {
    const Ref<ArenaLevelController> level = ArenaLevelController::Instance();
    listEnemy.clear();
    for (const CharacterOfRoomInfo& actor : roomInfo.listCharacterOfRoom) {
        if (actor.characterType == CharacterType::PLAYER) {
            level->SpawnHeroes(this);
            // A room that starts with heroes has nothing to beat, and the flag also keeps
            // SetActiveHint from showing a hint on it.
            roomClear = true;
        } else {
            // Any type that is neither BOSS nor ENEMY falls through to the damage-reducing
            // template.
            const Template& source = actor.characterType == CharacterType::BOSS ? level->bossTemplate
                                     : actor.characterType == CharacterType::ENEMY
                                         ? level->enemyTemplate
                                         : level->enemyReducingDameTemplate;
            const Ref<ArenaEnemyBase> enemy = source.Instantiate({.parent = node})->Get<ArenaEnemyBase>();
            enemy->SetStart(PointOf(actor.spawnDirection), actor.spawnDirection, actor.damage);
            // The level-wide counter rises with each spawn, so successive enemies get different
            // layers, even across rooms.
            enemy->SetOrderLayer(level->enemyCount++);
            // The list is chosen by the component found on the copy, not by characterType, so the
            // template decides where the actor ends up.
            if (auto boss = enemy->node->Get<ArenaBossController>()) listBoss.push_back(boss);
            else if (auto boom = enemy->node->Get<ArenaEnemyReducingDameController>())
                listEnemyReducingDame.push_back(boom);
            else listEnemy.push_back(enemy->node->Get<ArenaEnemyController>());
        }
        // Overwritten on every pass, so the last actor in the list decides the side that
        // GetPosSpawn works from.
        roomSpawnDirection = actor.spawnDirection;
    }
}

// Picks a template by item type, places the copy and initialises whichever item components it
// carries. Several types share one template and are told apart by the type and value passed to
// Init.
void RoomOfTowerController::SpawnItem() {
    const Ref<ArenaLevelController> level = ArenaLevelController::Instance();
    const ItemOfRoomInfo& item = roomInfo.itemOfRoom;
    listItem.clear();
    const Template* source = nullptr;
    switch (item.itemType) {
        case ItemType::IncreasedDamage:
        case ItemType::XDamage: source = &level->inscreaseDamgeItemTemplate; break;
        case ItemType::ReducingDamage:
        case ItemType::ReducingDameOfBoss:
        case ItemType::ReducingPercentDamage: source = &level->reducingDamgeItemTemplate; break;
        case ItemType::ChestCoin: source = &level->chestItemTemplate; break;
        case ItemType::LeverSpike: source = &level->leverSpikeTemplate; break;
        case ItemType::SpikeMoveWithLever: source = &level->spikeMoveWithLeverTemplate; break;
        // An item type without a template leaves the room empty, with itemSpawn and
        // roomSpawnDirection as they were.
        default: return;
    }
    itemSpawn = source->Instantiate({.parent = node});
    itemSpawn->SetLocalPosition(PointOf(item.spawnDirection));
    // The chest and colour parts are optional, but ItemBase is used without a test, so every item
    // template must carry one.
    if (auto chest = itemSpawn->Get<ChestItemController>()) chest->SetUpStart(item.spawnDirection);
    if (auto colored = itemSpawn->Get<ColoredItem>()) colored->InitColor(item.itemColor);
    const Ref<ItemBase> placed = itemSpawn->Get<ItemBase>();
    placed->Init(item.itemType, item.value);
    listItem.push_back(placed);
    roomSpawnDirection = item.spawnDirection;
}

// Returns a new vector, so a caller can walk it while the room's own lists change.
std::vector<Ref<ArenaEnemyBase>> RoomOfTowerController::Actors() const {
    std::vector<Ref<ArenaEnemyBase>> all;
    AppendActors(all, listEnemy);
    AppendActors(all, listEnemyReducingDame);
    AppendActors(all, listBoss);
    return all;
}

// Goes by the room's declared kind, not by whoever is present: a BOSS room that also holds plain
// enemies gives its boss. The result is null when that list is empty or the room is of another
// kind, so callers must test it.
Ref<ArenaEnemyBase> RoomOfTowerController::FirstOfKind() const {
    switch (roomInfo.characterType) {
        case CharacterType::ENEMY:
            return listEnemy.empty() ? nullptr : Ref<ArenaEnemyBase>(listEnemy.front());
        case CharacterType::BOSS: return listBoss.empty() ? nullptr : Ref<ArenaEnemyBase>(listBoss.front());
        case CharacterType::ENEMYREDUCINGDAME:
            return listEnemyReducingDame.empty() ? nullptr
                                                 : Ref<ArenaEnemyBase>(listEnemyReducingDame.front());
        default: return nullptr;
    }
}

// Green marks an available room and red an unavailable one, each taken from the set for the side
// the room is on. ResetColorBGSprite puts the neutral picture back.
void RoomOfTowerController::SetColorBGSprite(bool isAvailable) {
    if (!bgSpriteRender) return;
    const std::string& green = roomOfTowerPlayer ? bgRoomPlayerSpriteGreen : bgRoomEnemySpriteGreen;
    const std::string& red = roomOfTowerPlayer ? bgRoomPlayerSpriteRed : bgRoomEnemySpriteRed;
    bgSpriteRender->SetImage(isAvailable ? green : red);
}

void RoomOfTowerController::ResetColorBGSprite() {
    if (bgSpriteRender) bgSpriteRender->SetImage(roomOfTowerPlayer ? bgRoomPlayerSprite : bgRoomEnemySprite);
}

void RoomOfTowerController::SetHintData() {
    if (!hintParentObject) return;
    // Hints start hidden and appear only through SetActiveHint(true).
    hintParentObject->SetActive(false);
    if (displayNumberOrderHintText) displayNumberOrderHintText->SetText(std::to_string(roomInfo.hintValue));
}

void RoomOfTowerController::SetActiveHint(bool active) {
    if (!hintParentObject) return;
    // Drops a scale still running or waiting on the hint, so that an earlier show and a new hide
    // don't both drive the same node.
    Tween::StopAll(hintParentObject);
    if (!active) {
        Tween::Scale(hintParentObject, 0, 0.2f)
            .Eased(Ease::InBack)
            .OnComplete({this, [this] { hintParentObject->SetActive(false); }});
        return;
    }
    // This test guards showing only, so a hint already on screen can still be hidden after its
    // room is cleared.
    if (roomClear || roomInfo.disableShowHint) return;
    hintParentObject->SetLocalScale(0);
    hintParentObject->SetActive(true);
    // The delay grows with the hint number, so hints pop up in order: number 1 after 0.2 seconds,
    // number 3 after 0.6.
    Tween::Scale(hintParentObject, 0.75f, 0.2f).Eased(Ease::OutBack).Delayed(roomInfo.hintValue * 0.2f);
}

void RoomOfTowerController::CheckShowHintWithDrag() {
    // SetActiveHint switches the node on before its delay runs out, so a hint still waiting to
    // grow counts as active here and is hidden too.
    if (hintParentObject && hintParentObject->IsActive()) SetActiveHint(false);
}

// Does nothing unless the room's declared kind is BOSS. The bosses and the room's running total
// are lowered together so that the two stay in step.
void RoomOfTowerController::ReducingDameOfBoss(int value) {
    if (roomInfo.characterType != CharacterType::BOSS) return;
    for (const auto& boss : listBoss) boss->ReducingDame(value);
    totalDameOfRoom -= value;
}

void RoomOfTowerController::SetCollider(bool on) {
    if (myCollider) myCollider->SetEnabled(on);
}

void RoomOfTowerController::AnimationBuild() {
    SetCollider(false);
    roomSpawnDirection = SpawnDirection::Center;
    node->SetLocalScale(0);
    Tween::Scale(node, 1, 0.2f).Eased(Ease::Linear).Delayed(0.5f).OnComplete({this, [this] {
                                                                                  SetCollider(true);
                                                                              }});
}

void RoomOfTowerController::AnimationDestroy() {
    SetCollider(false);
    // The node is destroyed in the completion callback, since it must outlive its own shrinking.
    Tween::Scale(node, 0, 0.1f).Eased(Ease::Linear).OnComplete({this, [this] { node->Destroy(); }});
}

Routine RoomOfTowerController::WaitAnimateBuild() {
    SetCollider(false);
    if (bgSpriteRender) {
        const Ref<Node> background = bgSpriteRender->node;
        const float width = background->Size().x;
        // Height follows elapsed time, not the frame count: at the default speed of 10 the 2 units
        // take about 0.2 seconds at any frame rate.
        for (float height = 0; height < kRoomHeight; height += Time::Delta() * speedChangeSize) {
            background->SetSize({width, height});
            co_await GameSeconds(0);
        }
        // The loop ends on the first height at or past the limit without applying it, so the exact
        // final size is set here.
        background->SetSize({width, kRoomHeight});
    }
    roomSpawnDirection = SpawnDirection::Center;
    SetCollider(true);
}

Routine RoomOfTowerController::WaitAnimateDestroy() {
    if (hintParentObject) hintParentObject->SetActive(false);
    SetCollider(false);
    if (bgSpriteRender) {
        const Ref<Node> background = bgSpriteRender->node;
        const float width = background->Size().x;
        // Starts from the present height rather than the full one, so a background that is only
        // partly grown shrinks without a jump.
        for (float height = background->Size().y; height > 0; height -= Time::Delta() * speedChangeSize) {
            background->SetSize({width, height});
            co_await GameSeconds(0);
        }
        background->SetSize({width, 0});
    }
    // Reached even without a background, in which case the room goes at once.
    node->Destroy();
}

// Towers.

void TowerController::Describe(Schema<TowerController>& schema) {
    schema.Link("towerSpriteRender", &TowerController::towerSpriteRender)
        .Field("towerBgSprite1", &TowerController::towerBgSprite1)
        .Field("towerBgSprite2", &TowerController::towerBgSprite2)
        .Field("roomOfTowerTemplate", &TowerController::roomOfTowerTemplate)
        .Field("sizeOfRoom", &TowerController::sizeOfRoom)
        .Field("spaceOfRoom", &TowerController::spaceOfRoom)
        .Field("speedChangeSize", &TowerController::speedChangeSize);
}

// Local height of a room counted from the bottom, slot 0 first. With sizeOfRoom 1 and spaceOfRoom
// 0.5, slots 0, 1 and 2 lie at 2, 4.5 and 7, a stride of 2 * sizeOfRoom + spaceOfRoom. RemoveRoom
// lowers rooms by that same stride, so the two must change together.
float TowerController::HeightOfSlot(int slot) const {
    return sizeOfRoom * static_cast<float>(slot + 1) + (sizeOfRoom + spaceOfRoom) * static_cast<float>(slot) +
           1;
}

// Each room adds one stride to a fixed margin of 2: with the default sizes, 2 rooms need 7 and 3
// rooms need 9.5.
float TowerController::GroundHeight(int rooms) const {
    return static_cast<float>(rooms) * 2 * sizeOfRoom + spaceOfRoom * static_cast<float>(rooms) + 2;
}

void TowerController::InitData(const TowerInfo& info) {
    towerInfo = info;
    SpawnRoomOfTower();
    SetUpSizeOfGround();
}

Ref<RoomOfTowerController> TowerController::MakeRoom(int slot, const RoomOfTower& info, bool onPlayerSide) {
    // Tower 2 with room 5 gives "room2_5".
    const std::string name = "room" + std::to_string(towerInfo.towerId) + "_" + std::to_string(info.roomId);
    const Ref<Node> copy = roomOfTowerTemplate.Instantiate({.parent = node, .name = name});
    copy->SetLocalPosition({0, HeightOfSlot(slot)});
    const Ref<RoomOfTowerController> room = copy->Get<RoomOfTowerController>();
    // The room joins both lists before InitData, so it can already be found there while its
    // occupants spawn.
    listRoomOfTower.push_back(room);
    ArenaLevelController::Instance()->AddLisRoomOfTower(room);
    room->InitData(info, towerInfo.towerId, onPlayerSide);
    return room;
}

void TowerController::SpawnRoomOfTower() {
    const Ref<ArenaLevelController> level = ArenaLevelController::Instance();
    int slot = 0;
    for (const RoomOfTower& info : towerInfo.listRoomOfTower) {
        if (info.IsEnemyRoom()) ++level->totalRoomOfLevel;
        // The start room marks the whole tower as the heroes'. The flag is passed on as the loop
        // goes, so rooms listed before the start room are still built as enemy rooms.
        if (info.IsStartRoom()) {
            level->towerOfPlayerController = this;
            isTowerForChar = true;
        }
        MakeRoom(slot++, info, isTowerForChar);
    }
    // Must follow the loop, which settles isTowerForChar.
    SetSpriteForTower();
}

void TowerController::SetSpriteForTower() {
    if (towerSpriteRender) towerSpriteRender->SetImage(isTowerForChar ? towerBgSprite1 : towerBgSprite2);
}

// Sets the starting height at once from the level data; later changes go through
// ChangeSizeOfGround, which animates and counts the live rooms.
void TowerController::SetUpSizeOfGround() {
    if (towerSpriteRender)
        towerSpriteRender->node->SetSize(
            {kGroundWidth, GroundHeight(static_cast<int>(towerInfo.listRoomOfTower.size()))});
}

// Puts an empty hero room on top of the tower. No characters are listed in its info, so roomClear
// and roomCanDrag are set by hand afterwards.
void TowerController::AddRoom() {
    RoomOfTower info;
    info.typeOfRoom = RoomType::CHARACTER;
    info.characterType = CharacterType::PLAYER;
    info.disableShowHint = true;
    // One above the top room's id, or 0 for a tower without rooms.
    info.roomId = listRoomOfTower.empty() ? 0 : listRoomOfTower.back()->roomInfo.roomId + 1;
    const Ref<RoomOfTowerController> room = MakeRoom(static_cast<int>(listRoomOfTower.size()), info, true);
    room->roomClear = true;
    room->roomCanDrag = true;
    room->AnimationBuild();
    ChangeSizeOfGround();
}

// Shrinks the room away, slides every room above it down by one stride and lets the ground follow.
void TowerController::RemoveRoom(const Ref<RoomOfTowerController>& room) {
    room->AnimationDestroy();
    const auto at = std::ranges::find(listRoomOfTower, room);
    // A room that isn't in this tower leaves the iterator at the end, so nothing slides and
    // nothing is erased.
    for (auto above = at == listRoomOfTower.end() ? at : at + 1; above != listRoomOfTower.end(); ++above) {
        const float height = (*above)->node->LocalPosition().y - (spaceOfRoom + 2 * sizeOfRoom);
        Tween::LocalMoveY((*above)->node, height, 0.3f).Eased(Ease::Linear);
    }
    // Erased only after the loop, because erasing invalidates the iterators the loop walks with.
    if (at != listRoomOfTower.end()) listRoomOfTower.erase(at);
    ChangeSizeOfGround();
}

void TowerController::ChangeSizeOfGround() {
    // Ends a resize still under way, so that two routines with different targets don't pull the
    // ground both ways.
    Stop("ChangeSizeOfGround");
    Start("ChangeSizeOfGround", GrowGround(GroundHeight(static_cast<int>(listRoomOfTower.size()))));
}

Routine TowerController::GrowGround(float target) {
    if (!towerSpriteRender) co_return;
    const Ref<Node> ground = towerSpriteRender->node;
    while (ground->Size().y != target) {
        const float step = Time::Delta() * speedChangeSize;
        const float height = ground->Size().y;
        // Clamping makes the last step land exactly on the target, which the loop's float
        // comparison relies on. Going from 7 to 9.5 in steps of 1 gives 8, 9, 9.5.
        ground->SetSize({kGroundWidth, height < target ? std::min(height + step, target)
                                                       : std::max(height - step, target)});
        co_await GameSeconds(0);
    }
}

// The camera.

void CameraArenaModeController::Describe(Schema<CameraArenaModeController>& schema) {
    schema.Field("defaultCamSize", &CameraArenaModeController::defaultCamSize)
        .Field("groundShown", &CameraArenaModeController::groundShown)
        .Field("sideRoom", &CameraArenaModeController::sideRoom)
        .Field("speedCamMove", &CameraArenaModeController::speedCamMove);
}

// Takes the larger of the height the tallest tower needs and the height the row's width needs at
// this aspect, then halves it, as the camera's size is half the view height. With above 8,
// groundShown 1, reach 5, sideRoom 0.5 and aspect 0.5, the needs are 9 and 22, so the size is 11.
void CameraArenaModeController::SetCamSizeForLevel() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    framedAspect = view.Aspect();
    // The tallest tower asks for this much above the feet: its rooms and the headroom over them.
    const float above = 2 * std::max(ArenaLevelController::Instance()->sizeBiggetOfTower, 3.f);
    const Vec2 at = camera->node->Position();
    camera->size = std::max(above + groundShown, 2 * (Reach(at.x) + sideRoom) / framedAspect) / 2;
    // The view's foot is this height minus the size, so it stays at -(defaultCamSize +
    // groundShown), or -6 by default, however far the view widens.
    camera->node->SetPosition({at.x, camera->size - defaultCamSize - groundShown});
}

void CameraArenaModeController::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    // framedAspect starts at 0, which no real view has, so the first late frame with a camera also
    // frames the level.
    if (camera && camera->GetView().Aspect() != framedAspect) SetCamSizeForLevel();
}

float CameraArenaModeController::Reach(float middle) const {
    float reach = 0;
    for (const Ref<TowerController>& tower : ArenaLevelController::Instance()->listTowerController) {
        if (!tower || !tower->towerSpriteRender) continue;
        const Ref<Node> ground = tower->towerSpriteRender->node;
        reach = std::max(reach, std::abs(ground->Position().x - middle) + ground->Size().x / 2);
    }
    return reach;
}

}  // namespace ember
