#include "home/fly_in/flight.h"

#include "engine/core/random.h"

namespace ember {
namespace {

constexpr float kFlightSeconds = 1;
/// How far the curve's middle point may lie to either side of the start, in units of the world.
constexpr float kSideways = 0.2f;

}  // namespace

std::vector<int> SplitEvenly(int value, int parts) {
    if (parts <= 0) return {};
    std::vector<int> shares(static_cast<size_t>(parts), value / parts);
    shares.back() += value % parts;
    return shares;
}

Tween FlyInArc(Ref<Node> icon, Vec2 target) {
    const Vec2 start = icon->Position();
    const Vec2 bend{start.x + DecorRandom().Range(-kSideways, kSideways),
                    start.y + DecorRandom().Range(0, (target.y - start.y) * 0.5f)};
    return Tween::Curve(icon, {bend, target}, kFlightSeconds).Eased(Ease::InOutQuad);
}

}  // namespace ember
