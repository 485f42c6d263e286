#pragma once

#include <filesystem>
#include <string>

#include "engine/data/data.h"

namespace ember {

/// One of the assets `sounds/<name>.wav`, or none. It is cheap to copy, and holds no samples.
class Sound {
public:
    Sound() = default;
    /// Throws a `Fault` when the file is missing or is not a WAV.
    static Sound Named(const std::string& name);

    explicit operator bool() const { return facts != nullptr; }
    bool operator==(const Sound&) const = default;

    const std::string& Name() const { return Known().name; }
    const std::filesystem::path& File() const { return Known().file; }
    /// In seconds.
    double Length() const { return Known().length; }

private:
    struct Facts {
        std::string name;
        std::filesystem::path file;
        double length;
    };

    const Facts& Known() const;

    const Facts* facts = nullptr;
};

/// The sound's name, or nothing for none.
void Decode(const Data& data, Sound& sound);

}  // namespace ember
