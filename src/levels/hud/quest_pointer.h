#pragma once

#include "engine/graphics/picture.h"
#include "frame/singleton.h"

namespace ember {

class EnemyControl;
class Sprite;

/// An arrow at the edge of the screen that points the steered hero to the enemy still to be killed, while
/// that enemy is off the screen. Over the enemy himself, the enemy's own mark shows instead.
class Window_QuestPointer final : public SceneSingleton<Window_QuestPointer> {
public:
    /// How far from the screen's edges the arrow keeps, in pixels.
    static constexpr float kMargin = 100;

    static void Describe(Schema<Window_QuestPointer>& schema);

    void Show(Ref<Node> shown, bool isRed);
    void Hide() { node->SetActive(false); }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void PointAt(Vec2 world);
    void ShowEnemyMark(bool shown) const;

    Picture arrowBlueSprite;
    Picture arrowRedSprite;
    Ref<Node> target;
    /// What turns and moves.
    Ref<Node> pointerRectTransform;
    Ref<Sprite> pointerImage;
    /// How much of the way to its place it goes in a second.
    float speed = 10;
    Ref<EnemyControl> enemyControl;
    /// The next time it appears, it jumps to its place.
    bool checkShowFirst = true;
};

}  // namespace ember
