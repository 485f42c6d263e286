#pragma once

#include "engine/graphics/label.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "modes/arena/arena_animation.h"

namespace ember {

/// One of the two heroes, who move, fight and cheer together.
class ArenaPlayerBase : public Component {
public:
    bool isRed = false;
    float scaleChar = 0.3f;
    bool isDrag = false;
    Vec2 offsetWithMouse;
    Ref<ArenaPlayerAnimationController> animationControl;
    /// The drawn body, flipped to face.
    Ref<Node> childObject;
    Ref<ParticleEmitter> zoneParticle;

    static void Describe(Schema<ArenaPlayerBase>& schema);

    virtual void DragWithMouse() = 0;
    virtual void SetAttack() = 0;
    virtual void EndAttack() = 0;
    virtual void Win() = 0;
    virtual void WinOfRoom() = 0;
    virtual void Die() = 0;

    void SetDrag(bool set);
    void SetPosWithChangeRoom(Vec2 pos, SpawnDirection direction);
    void ActiveZoneParticle();
    void SetEffectAttack();
    bool FacesLeft() const;
};

class ArenaPlayerController final : public ArenaPlayerBase {
public:
    void DragWithMouse() override;
    void SetAttack() override;
    void EndAttack() override;
    void Win() override;
    void WinOfRoom() override;
    void Die() override;

private:
    void OnCreate() override;
    void OnFrame() override { DragWithMouse(); }
};

/// What the three kinds of enemy share: their number, its changes and the head that flies at death.
class ArenaEnemyBase : public Component {
public:
    float scaleChar = 0.3f;
    /// The number shown over it.
    int dame = 0;
    Ref<ArenaEnemyAnimationController> animationControl;
    Ref<Node> childObject;
    Ref<Node> damageInfoObj;
    Ref<Label> dameShowText;
    Ref<Node> dameChangeObject;
    Ref<Node> arrowObject;
    Ref<Label> dameChangeText;
    Ref<Node> headFakeObj;
    Ref<Sprite> headFakeSpriteRender;
    std::vector<std::string> listHeadFakeSprite;

    static void Describe(Schema<ArenaEnemyBase>& schema);

    virtual void UpdateDisplayDameInfo();
    virtual void ShowHeadFakeDie() = 0;
    virtual void Idle();
    virtual void Die() = 0;
    virtual void Attack();
    virtual void Win();

    void SetStart(Vec2 pos, SpawnDirection direction, int dameValue);
    void SetDame(int value) { dame = value; }
    void InscreaseDame(int value);
    void ReducingDame(int value);
    void ShowChange(int dameChangeValue, bool inscrease);
    void SetOrderLayer(int value);
    void DisableAfterDie();

protected:
    void OnCreate() override { Idle(); }
    void StopAttack();
    void HideLabel();
    bool FacesLeft() const;
    /// Throws the head with the picture of that index, if there is one.
    void FlyHead(size_t picture, float headScale);
};

class ArenaEnemyController final : public ArenaEnemyBase {
public:
    void ShowHeadFakeDie() override;
    void Die() override;
};

/// The BOOM enemy: beating it takes its number away from the heroes.
class ArenaEnemyReducingDameController final : public ArenaEnemyBase {
public:
    void UpdateDisplayDameInfo() override;
    void ShowHeadFakeDie() override {}
    void Win() override;
    void Die() override;
};

class ArenaBossController final : public ArenaEnemyBase {
public:
    void UpdateDisplayDameInfo() override;
    void ShowHeadFakeDie() override;
    void Idle() override;
    void Win() override;
    void Die() override;
};

/// The heroes' damage, which rides between them, and its change.
class DameShowOfPlayController final : public Component {
public:
    Ref<Label> dameShowText;
    Ref<Node> dameChangeObject;
    Ref<Node> arrowObject;
    Ref<Sprite> arrowSpriteRender;
    Ref<Label> dameChangeText;
    bool isDameOfPlayerFollow = false;
    Ref<Node> playerRedTrans;
    Ref<Node> playerBlueTrans;

    static void Describe(Schema<DameShowOfPlayController>& schema);

    void UpdateDameOfPlayerText(int value);
    void SetActiveDamageOfPlayer(bool active);
    void SetTransFollow(Ref<Node> playerRed, Ref<Node> playerBlue);
    void ShowChange(int value, ItemType itemType);
    void Follow();

private:
    void OnLateFrame() override { Follow(); }
};

/// "+5", "-5", "X5" or "-5%".
std::string ChangeText(int value, ItemType itemType);

}  // namespace ember
