#pragma once

#include <functional>
#include <memory>

namespace ember {

/// Something that the player has earned while its show is still running, such as coins that fly to their
/// counter. It is paid exactly once: by `Pay`, or else when its last copy is destroyed or replaced, or the
/// app closes.
///
///     PendingGrant coins([amount] { GameConfig::Gold += amount; });
///     co_await GameSeconds(flightTime);
///     coins.Pay();
///
/// The scene may be gone by then, so the grant captures values, never `this`, and changes only the profile.
class PendingGrant {
public:
    PendingGrant() = default;
    explicit PendingGrant(std::function<void()> grant);

    void Pay() const;
    bool IsPending() const;

    /// For the app, while the profile can still be saved.
    static void PayAll();

    class Debt;

private:
    std::shared_ptr<Debt> debt;
};

}  // namespace ember
