/*
 * Command line of the synth. It reads all the recipes before it renders the first one, so a
 * mistake in any recipe file ends the run with code 1 before a WAV is written.
 */
#include <fmt/format.h>

#include "synth/files.h"
#include "synth/render.h"

using namespace ember;

/// Renders every sound and track of the recipe files to FOLDER/<name>.wav.
int main(int argc, char** argv) try {
    if (argc < 3) throw Fault("Usage: synth FOLDER RECIPE_FILE...");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, recipe] : synth::ReadRecipeFiles({argv + 2, argv + argc})) {
        synth::WriteWav(folder / (name + ".wav"), synth::Render(recipe));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
