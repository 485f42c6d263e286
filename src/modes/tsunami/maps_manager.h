#pragma once

#include "engine/graphics/renderer.h"
#include "frame/singleton.h"

namespace ember {

class Collider;
class MapController;
class Sprite;

/// The ground of the tsunami: a start chunk and then, without end, chunks drawn from a list, each stocked
/// with obstacles, enemies and coins, and each further out than the last as the run speeds up. Three stand at
/// a time.
class MapsManager final : public SceneSingleton<MapsManager> {
public:
    /// Extra gap for each step of the speed ratio.
    static constexpr float DCFS = 2.5f;

    Ref<MapController> mapStart;
    /// Where the runners stand, one each.
    std::vector<Ref<Node>> posSpaw;
    Template itemSpaw1;
    Template enemySpaw1;
    /// At least two.
    std::vector<Template> listMapsSpaw;
    std::vector<Template> listCoinSpaw;
    std::vector<Ref<Node>> listMapsPool;
    std::vector<Ref<Node>> listItemPool;
    std::vector<Ref<Node>> listCoinsPool;
    /// Oldest first.
    std::vector<Ref<Node>> listMapHasSpaw;
    int indexMapHasRandom = 0;
    /// Where the newest chunk ends and the next begins.
    Vec2 posSpawNextMap;
    /// The newest chunk.
    Ref<Node> mapSpaw;
    Ref<MapController> mapSpawController;
    /// Each stretch of ground drawn above the ones before.
    int indexSortLayer = 0;

    static void Describe(Schema<MapsManager>& schema);

    void SpawMap();
    void ResetMap();
    Ref<Node> GetMap(int index, Vec2 position, Ref<Node> parent);
    Ref<Node> GetItem(const Template& item, Vec2 position, Ref<Node> parent);
    Ref<Node> GetCoin(const Template& coin, Vec2 position, Ref<Node> parent);
    const Template& GetObjCoin() const;
    /// A chunk other than the last one drawn.
    int RandomIndex();

private:
    void OnStart() override;

    void SpawMapFirst(bool revive);
    void PlaceNext(float gap);
    float Gap() const;
};

/// One chunk of the endless map, with the places of what it is stocked with.
class MapController final : public Component {
public:
    /// Hidden once the chunk runs: what helps to lay it out.
    Ref<Node> rootStart;
    std::vector<Ref<Node>> posSpawItem;
    std::vector<Ref<Node>> posSpawEnemy;
    std::vector<Ref<Node>> posSpawCoin;
    std::vector<Ref<Renderer>> terrainRenderers;
    Ref<Node> posSpawNextMap;
    Ref<class CheckBeCameVisibleMap> checkBeCameVisibleMap;

    static void Describe(Schema<MapController>& schema);

    void CreatItemInMap();
    void SetTerrainSortingOrder();
    void ResetMap();

private:
    void OnStart() override;
};

/// The end of a chunk: once seen and left behind, the map grows by one.
class CheckBeCameVisibleMap final : public Component, public VisibilityListener {
public:
    Ref<Sprite> rendererS;
    bool hasSetPos = false;

    static void Describe(Schema<CheckBeCameVisibleMap>&) {}

private:
    void OnStart() override;
    void OnBecameVisible() override { hasSetPos = false; }
    void OnBecameInvisible() override;
};

/// Puts a block, an enemy or a coin group back in its pool once the camera has passed it.
class CheckBeCameVisibleItem final : public Component, public VisibilityListener {
public:
    Ref<Node> item;
    Ref<Sprite> rendererS;
    bool hasShow = false;

    static void Describe(Schema<CheckBeCameVisibleItem>& schema);

private:
    void OnStart() override;
    void OnEnable() override { hasShow = false; }
    void OnBecameVisible() override { hasShow = true; }
    void OnBecameInvisible() override;
};

/// The backdrop: tiles 30 apart, each jumping ahead of the others as it leaves the view.
class BGManager final : public SceneSingleton<BGManager> {
public:
    std::vector<Ref<class BGItem>> listItem;
    int indexSetPosBG = 0;

    static void Describe(Schema<BGManager>& schema);

    void SetPosItem(BGItem& item);
    void ResetBG();

private:
    void OnStart() override;
};

class BGItem final : public Component, public VisibilityListener {
public:
    bool hasSetPos = false;

    static void Describe(Schema<BGItem>&) {}

private:
    void OnBecameVisible() override { hasSetPos = false; }
    void OnBecameInvisible() override;
};

/// A rock or a ledge of a chunk that stands further out the faster the run, and drops into place when a
/// runner comes.
class AutoFar final : public Component {
public:
    Ref<Collider> coll2D;
    bool autoFar = true;
    /// Its own height in its chunk; -100 until read.
    float PosY = -100;

    static void Describe(Schema<AutoFar>& schema);

private:
    void OnStart() override { PosY = node->LocalPosition().y; }
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
