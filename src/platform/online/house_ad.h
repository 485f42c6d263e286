#pragma once

#include "engine/data/schema.h"
#include "engine/scene/action.h"
#include "platform/online/ad_network.h"

namespace ember {

class Label;

/// One ad on the screen. A full-screen ad stops the game behind it, as an ad that takes over a phone does.
class HouseAd final : public Component {
public:
    static void Describe(Schema<HouseAd>& schema);

    /// Shows the pitch whose turn it is.
    void Begin(AdKind adKind, std::string adUnit, int turn);
    void MoveTo(BannerPlace place);
    /// Closing it now would forfeit its reward.
    bool IsCountingDown() const { return kind == AdKind::Rewarded && !isEarned; }

    void Click() { Report(&AdEvents::clicked); }
    void Close();

private:
    void OnDisable() override;
    Routine CountDown();
    void Report(AdEvents::Event AdEvents::*event) const;

    /// What it can advertise; one is shown.
    std::vector<Ref<Node>> pitches;
    /// What moves to a banner's place.
    Ref<Node> strip;
    Ref<Label> countdown;
    int rewardSeconds = 3;
    Action<> onEarned;

    AdKind kind = AdKind::Banner;
    std::string unit;
    bool isEarned = false;
};

}  // namespace ember
