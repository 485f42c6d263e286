#pragma once

#include <string>

#include "engine/core/action_queue.h"

namespace ember {

struct PushMessage {
    std::string title;
    std::string body;
};

/// Messages from the publisher. No server knows this device, so its token is a fixed one, and only tests send
/// anything.
class PushMessaging : public Current<PushMessaging>, public Object {
public:
    static constexpr const char* kLocalToken = "local";

    /// The token follows on the next frame.
    static void Subscribe(Callback<const std::string&> onToken, Callback<const PushMessage&> onMessage) {
        Get().tokenReceived.Add(std::move(onToken));
        Get().messageReceived.Add(std::move(onMessage));
        DeliverToken(kLocalToken);
    }

    static void DeliverToken(const std::string& token) {
        ActionQueue::Post({&Get(), [token] { Get().tokenReceived.Raise(token); }});
    }
    static void DeliverMessage(const PushMessage& message) {
        ActionQueue::Post({&Get(), [message] { Get().messageReceived.Raise(message); }});
    }

private:
    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;
};

}  // namespace ember
