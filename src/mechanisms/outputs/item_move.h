#pragma once

#include "engine/animation/tween.h"
#include "engine/script.h"

namespace ember {

class Line;

/// Carries its item back and forth along its waypoints for as long as the level runs, switch or no switch.
class ItemMoveController final : public Component {
public:
    Ref<Node> itemMoveTrans;
    std::vector<Ref<Node>> listTransMove;
    Ref<Line> ropeLineRender;
    float moveSpeed = 2;
    Ease easeMove = Ease::Linear;
    /// Heading for higher waypoints.
    bool isMoveNext = true;
    /// The waypoint that it is heading for.
    int currentIndexMove = 0;

    static void Describe(Schema<ItemMoveController>& schema);

    void SetStartPos();
    void Move();
    void UpdateRopeLinerender();
    void UpdateItem();

private:
    void OnCreate() override;
};

}  // namespace ember
