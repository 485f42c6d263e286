/*
 * Owns the running tweens and moves them on, once a frame or in physics steps. Run hands each
 * tween its share of time; LiveTween::Advance turns that into a round and a progress and reports
 * the time left over at completion. That time goes to the tweens which the completion callback
 * starts. Finished tweens are only marked, and RunFrame erases them after its run.
 */
#include "engine/animation/tweens.h"

namespace ember {
namespace {

/// Ends a step's chain of completions, which legs without length would keep up for ever.
constexpr int kMaxLegsInAStep = 8;

double StepSeconds(const LiveTween& tween) {
    if (!tween.onPhysicsSteps) return DeltaOf(tween.timing);
    const bool unscaled = tween.timing == Timing::Real && Time::Scale() > 0;
    // At a scale of 0.5 a step of 0.02 counts as 0.04 in real time. A scale of 0 is kept out of
    // the division.
    return Time::PhysicsStep() / (unscaled ? Time::Scale() : 1);
}

}  // namespace

void LiveTween::SetTarget(const Object& object) {
    // At most one of `node` and `component` is set, by what the object turns out to be; IsOver
    // tests whichever it is.
    target = &object;
    node = const_cast<Node*>(dynamic_cast<const Node*>(&object));
    component = dynamic_cast<const Component*>(&object);
}

bool LiveTween::IsOver() const {
    return isStopped || !target || (node && node->IsDoomed()) || (component && component->IsDoomed());
}

std::optional<double> LiveTween::Advance(double seconds) {
    elapsed += seconds;
    const double running = elapsed - delay;
    if (running < 0) return std::nullopt;
    // Planned once, after the delay, so the starting value is the one found now.
    if (!course) course = plan();

    const double round = RoundSeconds();
    // Two rounds of 0.5 seconds with 1.1 seconds run leave 0.1 to spare. An end missed by less
    // than the tolerance counts as reached.
    const double spare = running - round * rounds;
    if (round > 0 && (rounds == Tween::kForever || spare < -Time::kTolerance)) {
        Show(static_cast<int>(running / round), std::fmod(running, round) / round);
        return std::nullopt;
    }
    // Shows the exact end of the last round. With Yoyo and two rounds that is round 1 run
    // backwards, so share 0.
    Show(std::max(rounds, 1) - 1, 1);
    // An endless tween gets here only when its rounds have no length; it shows its end and goes on
    // without completing.
    return rounds == Tween::kForever ? std::nullopt : std::optional(spare);
}

double LiveTween::RoundSeconds() const {
    constexpr float kSlowest = 1e-9f;
    return pace.isSpeed ? course->length / std::max(pace.amount, kSlowest) : std::max(pace.amount, 0.0f);
}

void LiveTween::Show(int round, float progress) {
    const bool isBackwards = loop == Loop::Yoyo && round % 2 == 1;
    const float share = Eased(ease, isBackwards ? 1 - progress : progress);
    const bool glides = onPhysicsSteps && node;
    const Vec2 before = glides ? node->Position() : Vec2{};
    // An incremental loop adds the rounds done: half of the third round is 2.5.
    course->show(loop == Loop::Incremental ? round + share : share);
    if (glides) node->NoteStepMotion(node->Position() - before);
}

Tween Tweens::Start(const Object& target, Pace pace, std::function<Course()> plan) {
    // Held by pointer, so references to a tween stay valid when a callback makes the vector grow.
    LiveTween& tween = *tweens.emplace_back(std::make_unique<LiveTween>());
    tween.SetTarget(target);
    tween.pace = pace;
    tween.plan = std::move(plan);
    Tween handle;
    handle.live = &tween;
    return handle;
}

void Tweens::StopAll(const Object* target) {
    for (const auto& tween : tweens) {
        // Only marked, as a callback may call this while Run is going through the vector.
        if (tween->target.Get() == target) tween->isStopped = true;
    }
}

void Tweens::RunFrame() {
    Run(false);
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

void Tweens::Run(bool inPhysicsStep) {
    // The count is fixed beforehand, so tweens started during this run wait for the next one,
    // unless a completion passes them its spare time.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->onPhysicsSteps == inPhysicsStep) Advance(*tweens[i], StepSeconds(*tweens[i]), 0);
    }
}

void Tweens::Advance(LiveTween& tween, double seconds, int legsBefore) {
    if (seconds <= 0 || tween.isPaused || tween.IsOver()) return;
    std::optional<double> spare;
    if (!Guard(*tween.target, [&] { spare = tween.Advance(seconds); })) tween.isStopped = true;
    if (!spare || tween.IsOver()) return;

    // Marked before the callback, so that handles to this tween already read as over inside it.
    tween.isStopped = true;
    const size_t firstSuccessor = tweens.size();
    tween.onComplete.CallGuarded();
    if (legsBefore == kMaxLegsInAStep) return;
    for (size_t i = firstSuccessor, count = tweens.size(); i < count; ++i) {
        LiveTween& next = *tweens[i];
        // Spare time is handed on only to tweens on the same clock, as seconds of another would
        // not match.
        if (next.timing == tween.timing && next.onPhysicsSteps == tween.onPhysicsSteps)
            Advance(next, *spare, legsBefore + 1);
    }
}

}  // namespace ember
