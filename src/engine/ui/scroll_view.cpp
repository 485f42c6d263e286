/*
 * Moves a child behind a window by a single number, the offset, which is 0 at the start of the
 * content. Drags change it directly, while OnAnimate measures the finger's speed or, with no
 * finger down, lets Coast fling or glide; OnLayout then places the content to match. PageView
 * keeps this machinery but lines its pages up itself, and its Coast always glides to the current
 * page.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/links.h"
#include "engine/ui/layout.h"

namespace ember {
namespace {

/// In units a second. Above this a press only stops the view, and a swipe turns the page.
constexpr float kFast = 250;
constexpr float kStill = 8;
/// In seconds: how long a fling takes to lose most of its speed, how far back a finger's speed is remembered,
/// and how long a glide takes.
constexpr float kFlingTime = 0.35f;
constexpr float kSpeedMemory = 0.04f;
constexpr float kGlideTime = 0.09f;
/// How far it can be pulled past an end.
constexpr float kStretch = 140;
constexpr float kWheelStep = 110;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("direction", &ScrollView::direction)
        .Link("content", &ScrollView::content)
        .Operation("ScrollTo", &ScrollView::ScrollTo);
}

void ScrollView::OnLoad() {
    // OnLayout places the content in this node's own space, which holds only for a direct child.
    if (!content || content->Parent() != node) throw Fault("it needs a child as its content");
}

void ScrollView::ScrollTo(float next) {
    // The limit depends on the content's length, so the content is arranged before the offset is
    // limited.
    ArrangeContent();
    offset = Limited(next);
    Halt();
    OnLayout();
}

float ScrollView::Limited(float wanted) const {
    // Content of 500 in a view of 200 allows 0 to 300. Content shorter than the view gives a
    // negative limit, which the outer max turns into 0.
    return std::max(0.0f, std::min(wanted, Length(*content) - Length(*node)));
}

bool ScrollView::IsFast() const { return std::abs(speed) > kFast; }

void ScrollView::Halt() {
    speed = 0;
    wheelGoal.reset();
}

void ScrollView::OnDragBegin(const Pointer&) {
    Halt();
    isDragged = true;
}

// Past an end the content follows less and less: `pull` is how far the finger has gone for what shows.
void ScrollView::OnDrag(const Pointer& pointer) {
    // Kept short of 1 because atanh is infinite there.
    const float beyond = std::clamp((offset - Limited(offset)) / kStretch, -0.99f, 0.99f);
    const float pull = 2 * kStretch * std::atanh(beyond);
    const float wanted = Limited(offset) + pull + Along(pointer.MotionIn(*node));
    // The inverse of the step above: a finger 140 past an end shows 140 * tanh(0.5), about 65, and
    // no pull shows more than 140.
    const float next = Limited(wanted) + kStretch * std::tanh((wanted - Limited(wanted)) / (2 * kStretch));
    // Summed, since several drags may come before OnAnimate turns them into a speed.
    draggedThisFrame += next - offset;
    offset = next;
}

void ScrollView::OnWheel(float notches) {
    // Counts on from a goal not yet reached, so two quick notches of -1 from offset 0 aim at 220,
    // if the content is that long.
    wheelGoal = Limited(wheelGoal.value_or(offset) - notches * kWheelStep);
}

void ScrollView::OnAnimate() {
    const float delta = Time::RealDelta();
    // Without time there is no speed to work out; the drag gathered so far waits for the next
    // frame.
    if (delta <= 0) return;
    const float moved = std::exchange(draggedThisFrame, 0);
    // A running average: at 60 frames a second the old speed keeps about 66% of the weight. A
    // finger that rests before it lifts therefore flings little or nothing.
    if (isDragged) speed = Lerp(moved / delta, speed, std::exp(-delta / kSpeedMemory));
    else Coast();
}

void ScrollView::Coast() {
    // A fling that crosses an end comes here with its speed, which the glide takes over and turns
    // back.
    if (wheelGoal || offset != Limited(offset)) {
        GlideTo(Limited(wheelGoal.value_or(offset)));
        if (speed == 0) wheelGoal.reset();
        return;
    }
    offset += speed * Time::RealDelta();
    // The decay alone would never reach 0, hence the cut-off. A fling at 1000 units a second
    // travels about 1000 * 0.35 = 350.
    speed = std::abs(speed) < kStill ? 0 : speed * std::exp(-Time::RealDelta() / kFlingTime);
}

void ScrollView::GlideTo(float goal) {
    offset = SmoothDamp(offset, goal, speed, kGlideTime, Time::RealDelta());
    if (std::abs(goal - offset) > 0.25f) return;
    offset = goal;
    speed = 0;
}

void ScrollView::ArrangeContent() {
    if (const Ref<Layout> layout = content->Get<Layout>()) layout->Arrange();
}

void ScrollView::OnLayout() {
    ArrangeContent();
    const Vec2 center = content->AnchorPoint() + content->LocalPosition() + content->Area().Center();
    // At offset 0 the starts of view and content meet: 200 and 500 high, the content's centre lies
    // 150 below the view's. Only the scrolling axis is changed.
    const float wanted = Along(node->Area().Center()) + (Length(*node) - Length(*content)) / 2 + offset;
    CenterAt(*content, center + Forward() * (wanted - Along(center)));
}

void PageView::Describe(Schema<PageView>& schema) {
    schema.Link("content", &PageView::content)
        .Field("onPageChange", &PageView::onPageChange)
        .Operation("GoTo", &PageView::GoTo)
        .Operation("Next", &PageView::Next)
        .Operation("Previous", &PageView::Previous);
}

int PageView::PageCount() const { return ActiveChildren(*content).size(); }

void PageView::GoTo(int index) {
    // With three pages, 5 becomes 2; with none, the outer max still gives 0.
    index = std::max(0, std::min(index, PageCount() - 1));
    if (std::exchange(page, index) != index) onPageChange.Raise(index);
}

void PageView::ArrangeContent() {
    const Vec2 size = node->Area().Size();
    const std::vector<Ref<Node>> pages = ActiveChildren(*content);
    content->SetSize({size.x * pages.size(), size.y});
    // Pages are centred in slots as wide as the view and keep their own sizes: at a width of 400,
    // the second is centred 600 from the left.
    for (size_t i = 0; i < pages.size(); ++i)
        CenterAt(*pages[i], content->Area().min + size * Vec2{i + 0.5f, 0.5f});
}

void PageView::Coast() {
    GoTo(page);  // pages may have gone
    GlideTo(page * Length(*node));
}

void PageView::OnDragEnd(const Pointer& pointer) {
    ScrollView::OnDragEnd(pointer);
    const float place = offset / std::max(Length(*node), 1.0f);
    // A slow release goes to the nearest page, 1.2 to 1. A fast one adds half a page in its
    // direction, so 1.2 becomes 1.7 and goes to 2.
    GoTo(std::lround(place + (IsFast() ? std::copysign(0.5f, speed) : 0)));
}

void PageView::OnWheel(float notches) {
    // Notches that arrive while a page is moving fast are dropped, so one spin of the wheel does
    // not race through the pages.
    if (!IsFast() && notches != 0) GoTo(notches < 0 ? page + 1 : page - 1);
}

}  // namespace ember
