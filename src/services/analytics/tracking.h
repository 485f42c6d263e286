#pragma once

#include "frame/singleton.h"
#include "platform/json.h"

namespace ember::Kelmox::Utility {

/// Made up at random the first time, and then kept in the profile: it says nothing of the machine.
std::string GetUDID();

}  // namespace ember::Kelmox::Utility

namespace ember::Kelmox::Analytics {

/// A back end that takes events.
class IAnalytic : public Object {
public:
    bool InitSuccess = false;

    virtual void Init(const std::vector<std::string>& /*arguments*/) {}
    virtual void TrackEvent(const std::string& name) = 0;
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override takes the parameters over
    virtual void TrackEvent(const std::string& /*name*/, Json::Members /*parameters*/) {}
    virtual void ApplicationOnPause(bool /*isPaused*/) {}
};

/// Sends to the analytics service; until that is known to be available, events are dropped.
class CloudAnalytics final : public IAnalytic {
public:
    void Init(const std::vector<std::string>&) override;
    void TrackEvent(const std::string& name) override { TrackEvent(name, {}); }
    /// A value that is neither a text nor a number is sent as its text.
    void TrackEvent(const std::string& name, Json::Members parameters) override;

private:
    std::string mUDID;
};

/// Sends to the attribution service, with an event's name as its token.
class AttributionAnalytics final : public IAnalytic {
public:
    using IAnalytic::TrackEvent;
    void TrackEvent(const std::string& name) override;
};

/// Starts the back ends, in a scene that carries it.
class TrackingManager final : public SceneSingleton<TrackingManager> {
public:
    std::vector<std::unique_ptr<IAnalytic>> Analytics;

    bool IsInited() const { return !Analytics.empty(); }
    void TrackEvent() {}

private:
    void OnStart() override;
};

}  // namespace ember::Kelmox::Analytics
