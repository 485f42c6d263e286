/*
 * Counts lives that grow back with time, without a timer. The stock is kept in the preferences as
 * a number and the moment the current wait began; Refill works out from the clock what has grown
 * since and saves it. Spend and SecondsToNextLife both call it first, so they act on an up-to-date
 * stock.
 */
#include "platform/lives_counter.h"

#include "platform/preferences.h"

namespace ember {

void LivesCounter::Describe(Schema<LivesCounter>& schema) {
    schema.Field("maxLives", &LivesCounter::maxLives)
        .Field("secondsPerLife", &LivesCounter::secondsPerLife)
        .Field("key", &LivesCounter::key);
}

int LivesCounter::SecondsToNextLife() {
    const Stock stock = Refill();
    // With 1800 seconds per life and 600 already waited, 1200 remain.
    return stock.lives == maxLives ? 0 : secondsPerLife - (Calendar::Now() - stock.waitingSince).count();
}

bool LivesCounter::Spend(int count) {
    const Stock stock = Refill();
    if (count < 0 || count > stock.lives) return false;
    // From a full stock the wait starts now, as Refill has just set it; otherwise the wait under
    // way goes on.
    Save({stock.lives - count, stock.waitingSince});
    return true;
}

void LivesCounter::OnLoad() {
    // Refill divides by secondsPerLife, so it must not be 0.
    if (maxLives < 1 || secondsPerLife < 1) throw Fault("maxLives and secondsPerLife must be 1 or more");
}

LivesCounter::Stock LivesCounter::Refill() {
    const DateTime now = Calendar::Now();
    // A clock that was put back restarts the wait, rather than lengthens it.
    const DateTime since = std::min(ParseDateTime(Preferences::GetString(key + "Since")).value_or(now), now);
    const std::chrono::seconds wait(secondsPerLife);
    const std::int64_t grown = (now - since) / wait;
    // Summed in 64 bits, so that a long absence cannot overflow an int before the cap below
    // applies.
    const std::int64_t lives = std::max(Preferences::GetInt(key, maxLives), 0) + grown;
    // The start moves on by whole lives only, which keeps the part already waited. With 2 of 5
    // lives, 1800 seconds each and 4000 passed, 2 grow back, the start moves by 3600 and 400
    // seconds still count.
    const Stock stock = lives < maxLives ? Stock{int(lives), since + grown * wait} : Stock{maxLives, now};
    Save(stock);
    return stock;
}

void LivesCounter::Save(Stock stock) {
    Preferences::SetInt(key, stock.lives);
    // A full stock waits for nothing, so no time is kept for it.
    Preferences::SetString(key + "Since", stock.lives < maxLives ? FormatDateTime(stock.waitingSince) : "");
}

}  // namespace ember
