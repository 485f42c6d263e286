/*
 * Runs one property from data between two ends with an ordinary tween. OnLoad resolves the address
 * and decodes the ends, Restart starts a tween over the share from 0 to 1, and Show turns each
 * share into a value.
 */
#include "engine/animation/tween_player.h"

namespace ember {

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
    schema.Field("animate", &TweenPlayer::address)
        .Field("from", &TweenPlayer::fromData)
        .Field("to", &TweenPlayer::toData)
        .Field("seconds", &TweenPlayer::seconds)
        .Field("delay", &TweenPlayer::delay)
        .Field("ease", &TweenPlayer::ease)
        .Field("loop", &TweenPlayer::loop)
        .Field("rounds", &TweenPlayer::rounds)
        .Field("timing", &TweenPlayer::timing)
        .Field("autoPlay", &TweenPlayer::autoPlay)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Operation("Restart", &TweenPlayer::Restart)
        .Operation("Pause", &TweenPlayer::Pause);
}

void TweenPlayer::Restart() {
    isPaused = false;
    // Otherwise the old tween would go on writing the same property beside the new one.
    tween.Stop();
    // Has to come before the first Show, which would move the node away from its position at rest.
    property->Settle();
    // The share reaches Show already eased. Tying the tween to the node lets Tween::StopAll on the
    // node reach it, although its callback belongs to this component.
    tween = Tween::Value(0, 1, seconds, {this, &TweenPlayer::Show})
                .TiedTo(*node)
                .Eased(ease)
                .Delayed(delay)
                .Looped(rounds.value_or(loop ? Tween::kForever : 1), loop.value_or(Loop::Restart))
                .In(timing)
                .OnComplete({this, [this] { onComplete.Raise(); }});
    // Shows the start during the delay too, before the tween takes its first step.
    Show(0);
}

void TweenPlayer::RestartAll(Ref<Node> node) {
    for (const Ref<TweenPlayer>& player : node->GetAllBelow<TweenPlayer>()) {
        // The search also returns players on descendants, which are left alone.
        if (player->node == node) player->Restart();
    }
}

void TweenPlayer::Pause() {
    isPaused = true;
    tween.Stop();
}

void TweenPlayer::OnLoad() {
    if (!address || (!fromData && !toData)) throw Fault("it needs 'animate', and 'from' or 'to'");
    property.emplace(*node, address);
    if (fromData) from = property->Read(fromData);
    if (toData) to = property->Read(toData);
}

void TweenPlayer::OnEnable() {
    // A pause outlasts being disabled and enabled; only Restart clears it.
    if (autoPlay && !isPaused) Restart();
}

void TweenPlayer::Show(float share) {
    // Worked out at each step, so a missing end is the settled rest value.
    const auto absolute = [&](const auto& end) { return end ? property->Absolute(*end) : property->Rest(); };
    property->Set(Property::Blend(absolute(from), absolute(to), share));
}

}  // namespace ember
