#pragma once

#include <filesystem>
#include <string>

#include "synth/recipe.h"

// Each throws a `Fault` when a file cannot be read or written.

namespace ember::synth {

std::map<std::string, Recipe> ReadRecipeFiles(const std::vector<std::filesystem::path>& paths);

/// 16-bit mono.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace ember::synth
