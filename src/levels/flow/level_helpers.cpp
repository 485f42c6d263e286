/*
 * Dresses a level's terrains by theme, and holds small components that swap a node for an effect,
 * create a camera's texture and tint sprites. `SetMaterialTheme` reads the theme from the
 * `GameManager` at the moment of the call, so that theme has to be settled first. The other
 * components work only on their own fields and node.
 */
#include "levels/flow/level_helpers.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/kits/terrain.h"

namespace ember {

void TerrainMaterialTheme::Describe(Schema<TerrainMaterialTheme>& schema) {
    schema.Field("levelTheme", &TerrainMaterialTheme::levelTheme)
        .Field("materialForTheme", &TerrainMaterialTheme::materialForTheme)
        .Field("materialForThemeNormal", &TerrainMaterialTheme::materialForThemeNormal);
}

void TerrainController::Describe(Schema<TerrainController>& schema) {
    schema.Field("terrainMaterialTheme", &TerrainController::terrainMaterialTheme)
        .Link("listTerrainObject", &TerrainController::listTerrainObject)
        .Operation("SetMaterialTheme", &TerrainController::SetMaterialTheme)
        .Operation("AutoReference", &TerrainController::AutoReference);
}

void TerrainController::AutoReference() { listTerrainObject = World::FindAll<Terrain>(); }

void TerrainController::SetMaterialTheme() {
    const std::vector<Ref<Terrain>> terrains = World::FindAll<Terrain>();
    // Without terrains it returns before the `GameManager` is asked for.
    if (terrains.empty()) return;
    const LevelTheme theme = GameManager::Instance()->levelTheme;
    for (const TerrainMaterialTheme& record : terrainMaterialTheme) {
        // The search goes on after a match, so of two records for one theme the later one wins.
        // With no match the terrains keep what they have.
        if (record.levelTheme != theme) continue;
        for (const Ref<Terrain>& terrain : terrains)
            terrain->SetTheme(terrain->runsOn ? record.materialForTheme : record.materialForThemeNormal);
    }
}

void DestroyLv::Describe(Schema<DestroyLv>& schema) {
    schema.Field("aliveTime", &DestroyLv::aliveTime).Field("Effect", &DestroyLv::Effect);
}

void DestroyLv::OnStart() {
    Delay(static_cast<float>(aliveTime), [this] {
        // The effect takes its place and rotation from the node, so it is made before the node is
        // destroyed.
        if (Effect) Effect.Instantiate({.position = node->Position(), .rotation = node->Rotation()});
        node->Destroy();
    });
}

void RenderCheckjing::Describe(Schema<RenderCheckjing>& schema) { schema.Link("cam", &RenderCheckjing::cam); }

void RenderCheckjing::OnStart() {
    Check();
    Delay(1, [this] { Check(); });
}

void RenderCheckjing::Check() {
    // A camera whose target is no longer 0 is left alone, so the second check makes nothing when
    // the first one's texture is there.
    if (cam && cam->HasTarget() && cam->Target() == 0) cam->CreateTarget();
}

void ChangeColorItem::Describe(Schema<ChangeColorItem>& schema) {
    schema.Field("colorValue", &ChangeColorItem::colorValue)
        .Link("spriteRenderers", &ChangeColorItem::spriteRenderers)
        .Operation("Init", &ChangeColorItem::Init);
}

void ChangeColorItem::Init() {
    for (const Ref<Sprite>& sprite : spriteRenderers) {
        if (sprite) sprite->color = colorValue;
    }
}

}  // namespace ember
