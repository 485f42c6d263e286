/*
 * Moves a typed value between the profile and the preferences. Limits are applied on reading, so a
 * damaged entry stays stored until the next Set.
 */
#include "frame/profile/saved.h"

#include "platform/preferences.h"

namespace ember {
namespace {

/// A flag is stored as an int, and only 1 is true.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, bool>, int, T>;

}  // namespace

template <class T>
T Saved<T>::Get() const {
    T byDefault = currentDefault ? currentDefault() : T(fallback);
    // Null for a value stored as another type too, which then reads as the default.
    const auto* stored = std::get_if<Stored<T>>(Preferences::Find(key));
    if (!stored) return byDefault;
    if constexpr (std::is_same_v<T, bool>) {
        return *stored == 1;
    } else if constexpr (kIsText) {
        return *stored;
    } else {
        if (isNeverNegative && *stored < 0) return 0;
        // A stored 100 in LastSelectedSkin is above 25, yet reads as 100, because that is its
        // default.
        if (std::is_integral_v<T> && (*stored < valid.low || *stored > valid.high)) return byDefault;
        return *stored;
    }
}

template <class T>
void Saved<T>::Set(const T& value) const {
    Preferences::Set(key, Stored<T>(value));
    // Setting ArenaCurrentLevel to 7 also lifts a lower ArenaLevelUnlocked to 7.
    if (record) record->RaiseTo(value);
}

// The templates are defined in this file, so a further type needs a line here to link.
template class Saved<int>;
template class Saved<float>;
template class Saved<bool>;
template class Saved<std::string>;

}  // namespace ember
