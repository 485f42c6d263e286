/*
 * Keeps an arrow at the screen's edge while the target is out of view. Show picks the arrow's
 * colour, the enemy and the target, and OnLateFrame then chooses between the arrow and the enemy's
 * own mark in each frame. checkShowFirst links the two: it is set whenever the arrow is hidden,
 * and makes its next appearance a jump rather than a glide.
 */
#include "levels/hud/quest_pointer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

void Window_QuestPointer::Describe(Schema<Window_QuestPointer>& schema) {
    schema.Field("arrowBlueSprite", &Window_QuestPointer::arrowBlueSprite)
        .Field("arrowRedSprite", &Window_QuestPointer::arrowRedSprite)
        .Link("pointerRectTransform", &Window_QuestPointer::pointerRectTransform)
        .Link("pointerImage", &Window_QuestPointer::pointerImage)
        .Field("speed", &Window_QuestPointer::speed);
}

void Window_QuestPointer::OnCreate() {
    if (!CheckInstance()) return;
    Hide();
}

void Window_QuestPointer::Show(Ref<Node> shown, bool isRed) {
    pointerImage->image = isRed ? arrowRedSprite : arrowBlueSprite;
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    enemyControl = isRed ? enemies->enemyRed : enemies->enemyWater;
    // The image stays off until OnLateFrame has found a place for it, so the arrow is not seen at
    // its old one.
    pointerImage->node->SetActive(false);
    node->SetActive(true);
    checkShowFirst = true;
    target = shown;
}

void Window_QuestPointer::OnLateFrame() {
    if (!target) return;
    const View view = Camera::MainView();
    const Vec2 aim = target->Position() + Vec2{0, 0.5f};
    const Vec2 screen = view.ToScreen(aim);
    const Vec2 low{kMargin, kMargin};
    const Vec2 high = Graphics::ScreenSize() - low;
    // The area that counts as on screen is smaller than the screen by the margin. On a screen 1920
    // wide, x must lie between 100 and 1820, so a target at 1850 still gets the arrow, held at
    // 1820.
    if (screen.x > low.x && screen.x < high.x && screen.y > low.y && screen.y < high.y) {
        pointerImage->node->SetActive(false);
        checkShowFirst = true;
        ShowEnemyMark(true);
        return;
    }
    PointAt(aim);
    ShowEnemyMark(false);
    const Vec2 place =
        view.ToWorld({std::clamp(screen.x, low.x, high.x), std::clamp(screen.y, low.y, high.y)});
    // At speed 10 and 60 frames a second, the arrow covers about a sixth of the remaining way in a
    // frame. The clamp keeps a long frame from carrying it past its place.
    const float share = Clamp01(speed * Time::Delta());
    if (std::exchange(checkShowFirst, false)) {
        pointerRectTransform->SetPosition(place);
        pointerImage->node->SetActive(true);
    } else {
        pointerRectTransform->SetPosition(Lerp(pointerRectTransform->Position(), place, share));
    }
    pointerRectTransform->SetLocalScale(Lerp(pointerRectTransform->LocalScale(), Vec2{1, 1}, share));
}

void Window_QuestPointer::PointAt(Vec2 world) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 from = camera ? camera->node->Position() : Vec2{};
    float angle = (world - from).Angle();
    // Brings the angle into the range from 0 up: -90 becomes 270.
    if (angle < 0) angle += 360;
    pointerRectTransform->SetLocalRotation(angle);
}

void Window_QuestPointer::ShowEnemyMark(bool shown) const {
    if (!enemyControl || !enemyControl->targetObj) return;
    enemyControl->targetObj->SetActive(shown && !enemyControl->hadDead());
}

}  // namespace ember
