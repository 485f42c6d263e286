#pragma once

#include "engine/core/color.h"
#include "engine/script.h"
#include "levels/flow/game_manager.h"

namespace ember {

class Camera;
class Sprite;
class Terrain;

/// The terrains that a theme gives a level: one for plain slabs, one for ground that runs on past the map.
struct TerrainMaterialTheme {
    LevelTheme levelTheme = LevelTheme::Theme1;
    std::string materialForTheme;
    std::string materialForThemeNormal;

    static void Describe(Schema<TerrainMaterialTheme>& schema);
};

/// Dresses the level's terrains after the orchestrator's theme, when the level is prepared.
class TerrainController final : public Component {
public:
    std::vector<TerrainMaterialTheme> terrainMaterialTheme;
    std::vector<Ref<Terrain>> listTerrainObject;

    static void Describe(Schema<TerrainController>& schema);

    void SetMaterialTheme();
    void AutoReference();
};

/// Leaves an effect in its place, and goes, some seconds after it starts.
class DestroyLv final : public Component {
public:
    int aliveTime = 1;
    Template Effect;

    static void Describe(Schema<DestroyLv>& schema);

private:
    void OnStart() override;
};

/// Makes sure that a camera which draws into a texture has its texture, now and a second later.
class RenderCheckjing final : public Component {
public:
    Ref<Camera> cam;

    static void Describe(Schema<RenderCheckjing>& schema);

private:
    void OnStart() override;
    void Check();
};

/// Tints a set of sprites with one colour.
class ChangeColorItem final : public Component {
public:
    Color colorValue;
    std::vector<Ref<Sprite>> spriteRenderers;

    static void Describe(Schema<ChangeColorItem>& schema);

    void Init();
};

}  // namespace ember
