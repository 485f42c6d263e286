#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a player sees on the screen as it stands.

namespace ember::playtest {

/// A widget that a tap would reach, and that would answer it.
struct Tappable {
    std::string name;
    /// What its button is bound to, as in "Shop.Open".
    std::vector<std::string> operations;
    Vec2 point;

    bool IsCalled(std::string_view nameOrOperation) const;
};

std::vector<Tappable> Tappables();
std::optional<Tappable> FindTappable(std::string_view nameOrOperation);

/// The labels that are drawn within the screen, without their tags.
std::vector<std::string> VisibleTexts();
bool ShowsText(std::string_view part);

/// Empty in a scene without pages.
std::string CurrentPage();

/// One line of JSON.
std::string DescribeScreen();

}  // namespace ember::playtest
