#pragma once

#include "engine/script.h"

namespace ember {

/// The stars of the rating page.
class starControl final : public Component {
public:
    static void Describe(Schema<starControl>& schema);

    /// Lights the stars up to that one, and leaves the page.
    void clickStar(int index);
    void ClosePopUp();

private:
    void OnStart() override { LightUpTo(-1); }
    void LightUpTo(int index);

    std::vector<Ref<Node>> starObj;
    Ref<Node> hand;
};

/// Names the parts of the rating page.
struct RatePanel final : Component {
    std::vector<Ref<Node>> starButtons;
    Ref<Node> rateBtn;
    Ref<Node> noRateBtn;
    Ref<Node> hand;

    static void Describe(Schema<RatePanel>& schema);
};

/// Opens its popup when the hub knows of a newer version by the time that it is created.
class checkVersionGame final : public Component {
public:
    static void Describe(Schema<checkVersionGame>& schema);

    void updateVerSion();

private:
    void OnCreate() override;

    int version = 0;
    Ref<Node> popUpdate;
};

/// A button that leads to another game in the app market.
class UpdateGames final : public Component {
public:
    static void Describe(Schema<UpdateGames>& schema);

    void OnPressMoreGameButton();

private:
    std::string androidPackage;
};

}  // namespace ember
