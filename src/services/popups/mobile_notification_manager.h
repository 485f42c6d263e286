#pragma once

#include "engine/script.h"

namespace ember {

/// Reminds the player to come back: half a day after the latest launch, and then daily.
class MobileNotificationManager final : public Component {
public:
    std::vector<std::string> titleArray{"You Have A Gift", "I Miss You", "Many gifts are waiting for you",
                                        "Continue with the adventures ..."};

    static void Describe(Schema<MobileNotificationManager>& schema);

    static void PushNotification_Span(std::string title, std::string text, int minutes, int repeatHours);
    static void PushNotification(std::string title, std::string text, int minutes);

private:
    void OnStart() override;
};

}  // namespace ember
