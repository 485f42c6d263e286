/*
 * Hooks the button on its own node to the ButtonClick event, with the channel and button taken
 * from the described fields.
 */
#pragma once

#include "engine/script.h"
#include "engine/ui/control.h"
#include "services/analytics/analytics_service.h"

namespace ember {

/// Reports each click of the button beside it.
class ButtonFollow final : public Component {
public:
    ChannelID channelID{};
    ButtonID buttonID{};

    static void Describe(Schema<ButtonFollow>& schema) {
        schema.Field("channelID", &ButtonFollow::channelID).Field("buttonID", &ButtonFollow::buttonID);
    }

private:
    void OnEnable() override {
        const Ref<Button> button = node->Get<Button>();
        // Enabling again must not add a second listener, or one click would be reported twice.
        // Without a button the flag stays false.
        if (!button || std::exchange(addedListener, true)) return;
        button->onClick.Add({this, [this] { AnalyticsService::ButtonClick(channelID, buttonID); }});
    }

    bool addedListener = false;
};

}  // namespace ember
