#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/current.h"
#include "engine/data/data.h"

namespace ember {

/// The files that the game is made of. Paths are relative, and are looked up in each asset folder in turn.
class Assets : public Current<Assets> {
public:
    explicit Assets(std::vector<std::filesystem::path> searched) : folders(std::move(searched)) {}

    static std::optional<std::filesystem::path> Find(const std::string& path);
    /// The files with that extension in and below a folder, sorted: List("art", ".svg") has "art/ui.svg".
    static std::vector<std::string> List(const std::string& folder, std::string_view extension);

    /// Both throw a `Fault` for a file that is missing. A YAML file is parsed only once.
    static std::string ReadText(const std::string& path);
    static const Data& ReadYaml(const std::string& path);

    /// game.yaml: the scene list, layers, colours and whatever else holds for the whole game.
    static const Data& Manifest() { return ReadYaml("game.yaml"); }

    /// The T of that name: what `load()` returned when it was first asked for. It lives as long as the
    /// engine.
    template <class T, class Load>
    static const T& Cached(const std::string& name, Load load) {
        std::shared_ptr<const void>& slot = Get().cache[typeid(T)][name];
        if (!slot) slot = std::shared_ptr<const T>(new T(load()));
        return *static_cast<const T*>(slot.get());
    }

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>>> cache;
};

}  // namespace ember
