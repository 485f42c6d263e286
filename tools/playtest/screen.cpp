/*
 * Reads the running game to tell which widgets a tap would reach, which labels are drawn in view
 * and which page is open. Each call works its answer out afresh from the scene, the hit map and
 * the draw order, so a result may go stale as soon as the game steps. DescribeScreen gathers the
 * same answers, along with the heroes and the clock, into one JSON object.
 */
#include "playtest/screen.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/input/hit_map.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "frame/pages/ui_manager.h"
#include "playtest/heroes.h"

namespace ember::playtest {
namespace {

// A partial overlap with the view and the clip is enough. Without a clip the bounds are compared
// with themselves. Whether something else is drawn on top is not considered.
bool IsSeen(const DrawItem& item) {
    const Rect bounds = item.renderer->WorldBounds();
    const Vec2 scale = item.renderer->node->ToWorld().Scale();
    return item.renderer->color.a * item.context.alpha > 0 && scale.x * scale.y != 0 &&
           Camera::MainView().area.Overlaps(bounds) && item.context.clip.value_or(bounds).Overlaps(bounds);
}

// A widget may carry more than one of these components; their names are joined in this order, and
// DescribeScreen shows just the first.
std::vector<std::string> OperationsOf(const Node& widget) {
    std::vector<std::string> names;
    const auto add = [&](const auto& action) {
        std::ranges::copy(action.Operations(), std::back_inserter(names));
    };
    if (const Ref<Button> button = widget.Get<Button>()) add(button->onClick);
    if (const Ref<Toggle> toggle = widget.Get<Toggle>()) add(toggle->onChange);
    if (const Ref<Control> control = widget.Get<Control>()) add(control->onPress);
    return names;
}

}  // namespace

bool Tappable::IsCalled(std::string_view nameOrOperation) const {
    return name == nameOrOperation || std::ranges::count(operations, nameOrOperation) > 0;
}

std::vector<Tappable> Tappables() {
    const HitMap hits;
    std::vector<Tappable> tappables;
    World::VisitActive([&](const Node& node) {
        if (!IsResponsive(node) || (node.Get<Blocker>() && !node.Get<Control>())) return true;
        // A responsive node for which the hit map has no reachable point is left out, so every
        // entry has a point to tap.
        if (const std::optional<Vec2> point = hits.PointToReach(node))
            tappables.push_back({node.name, OperationsOf(node), *point});
        return true;
    });
    return tappables;
}

std::optional<Tappable> FindTappable(std::string_view nameOrOperation) {
    // Where several widgets answer to the name, the one visited first wins, whether it matches by
    // its node's name or by an operation.
    for (const Tappable& tappable : Tappables()) {
        if (tappable.IsCalled(nameOrOperation)) return tappable;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const DrawItem& item : DrawOrder()) {
        const auto* label = dynamic_cast<const Label*>(item.renderer);
        if (label && !label->text.empty() && IsSeen(item)) texts.push_back(label->PlainText());
    }
    return texts;
}

bool ShowsText(std::string_view part) {
    // Each label is searched by itself, so a phrase split over two labels is not found. The match
    // is case-sensitive, and an empty part matches as soon as there is one visible text.
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string CurrentPage() {
    const Ref<GameTool::UIManager> pages = GameTool::UIManager::Existing();
    return pages ? pages->GetCurrentPage() : "";
}

std::string DescribeScreen() {
    using Json = nlohmann::ordered_json;
    // The sum is done in double, so that 1.23456 becomes 123.456, then 123, then 1.23, without the
    // long tail that a float would print.
    const auto hundredths = [](float value) { return std::round(value * 100.0) / 100; };
    Json heroes = Json::array();
    for (const HeroView& hero : Heroes()) {
        heroes.push_back({{"name", hero.name},
                          {"x", hundredths(hero.position.x)},
                          {"y", hundredths(hero.position.y)},
                          {"dead", hero.isDead}});
    }
    Json buttons = Json::array();
    for (const Tappable& tappable : Tappables()) {
        buttons.push_back(
            {{"name", tappable.name}, {"action", tappable.operations.empty() ? "" : tappable.operations[0]}});
    }
    const Json screen{{"scene", Scenes::ActiveName()},
                      {"page", CurrentPage()},
                      {"time", Time::RealNow()},
                      {"timeScale", Time::Scale()},
                      {"texts", VisibleTexts()},
                      {"buttons", buttons},
                      {"heroes", heroes},
                      {"nodes", World::NodeCount()}};
    // The indent of -1 keeps it all on one line, and line breaks within texts are escaped. Broken
    // UTF-8 in a name or label is replaced, where the default handler would throw.
    return screen.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ember::playtest
