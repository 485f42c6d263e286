#pragma once

#include <string>
#include <vector>

namespace ember::TsunamiRanks {

/// How many survival times the list keeps.
inline constexpr size_t kKept = 8;

/// The times stored in the saved list, in its order. An entry that is not a number is passed over.
std::vector<float> Read(const std::string& saved);
/// Each time with a point for its decimal mark, whatever the device's language, and a ";" after it.
std::string Write(const std::vector<float>& times);
/// The saved list with one more time in it, longest first, the shortest past the eighth dropped.
std::string Add(const std::string& saved, float time);
/// Minutes, seconds and hundredths: 65.05 shows as 01:05:5.
std::string Show(float value);

}  // namespace ember::TsunamiRanks
