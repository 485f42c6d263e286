#pragma once

#include "engine/core/calendar.h"
#include "engine/data/schema.h"
#include "engine/scene/component.h"

namespace ember {

/// A saved stock of lives that starts full and grows back with the clock, also while the game is closed.
class LivesCounter final : public Component {
public:
    static void Describe(Schema<LivesCounter>& schema);

    int Lives() { return Refill().lives; }
    /// 0 while the stock is full.
    int SecondsToNextLife();
    /// Takes that many; or none, and answers false, when there are too few.
    bool Spend(int count);

    int maxLives = 5;
    int secondsPerLife = 1800;
    /// Where the count is saved. The start of the current wait is saved under this key + "Since".
    std::string key = "Lives";

private:
    struct Stock {
        int lives;
        DateTime waitingSince;
    };

    void OnLoad() override;
    /// Brings the saved stock up to the present.
    Stock Refill();
    void Save(Stock stock);
};

}  // namespace ember
