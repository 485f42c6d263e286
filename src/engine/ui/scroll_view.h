#pragma once

#include "engine/graphics/renderer.h"
#include "engine/input/pointer.h"
#include "engine/scene/action.h"

namespace ember {

/// A window on a larger child, which is dragged, flung or wheeled, and springs back at its ends; in real
/// time.
class ScrollView : public ClipArea, public DragListener {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    Ref<Node> content;

    static void Describe(Schema<ScrollView>& schema);

    /// How much of the content has left at the top, or at the left.
    float Offset() const { return offset; }
    void ScrollTo(float next);

protected:
    /// The part of a vector that points the way in which the offset grows.
    float Along(Vec2 vector) const { return Dot(vector, Forward()); }
    float Length(const Node& of) const { return std::abs(Along(of.Area().Size())); }
    void GlideTo(float goal);
    bool IsFast() const;

    void OnLoad() override;
    void OnDragEnd(const Pointer&) override { isDragged = false; }

    float offset = 0;
    float speed = 0;

private:
    virtual void ArrangeContent();
    /// One frame's motion while no finger holds it.
    virtual void Coast();

    /// The way in which the content moves as the offset grows.
    Vec2 Forward() const { return direction == Direction::Vertical ? Vec2{0, 1} : Vec2{-1, 0}; }
    float Limited(float wanted) const;
    void Halt();

    bool CatchesPresses() const final { return isDragged || IsFast(); }
    void OnDisable() final { Halt(); }
    void OnPointerPress(const Pointer&) final { Halt(); }
    void OnDragBegin(const Pointer&) final;
    void OnDrag(const Pointer& pointer) final;
    void OnWheel(float notches) override;
    void OnAnimate() final;
    void OnActivating() final { OnLayout(); }
    void OnLayout() final;

    bool isDragged = false;
    float draggedThisFrame = 0;
    std::optional<float> wheelGoal;
};

/// Shows one of its content's active children at a time, side by side, and always comes to rest on one.
class PageView final : public ScrollView {
public:
    Action<int> onPageChange;

    PageView() { direction = Direction::Horizontal; }
    static void Describe(Schema<PageView>& schema);

    int PageCount() const;
    /// The one that it rests on or is gliding to, from 0.
    int Page() const { return page; }
    void GoTo(int index);
    void Next() { GoTo(page + 1); }
    void Previous() { GoTo(page - 1); }

private:
    void ArrangeContent() override;
    void Coast() override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    int page = 0;
};

}  // namespace ember
