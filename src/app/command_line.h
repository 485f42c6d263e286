#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace ember {

/// The options that the game and its tools share, and their way of answering a bad one.
class CommandLine : public CLI::App {
public:
    static constexpr int kBadUsage = 2;

    std::optional<std::filesystem::path> dataFolder;
    Vec2 screenSize{1280, 720};

    CommandLine(const std::string& program, const std::string& description) : CLI::App(description, program) {
        add_option_function<std::string>(
            "--data", [this](const std::string& folder) { dataFolder = folder; },
            "The folder of the profile and the settings")
            ->type_name("DIR");
        add_option_function<std::string>(
            "--size", [this](const std::string& text) { screenSize = ReadSize(text); },
            "The screen's size in pixels")
            ->type_name("WxH");
    }

    /// The exit code if the program should end now, after its help or one line about a bad option.
    std::optional<int> Read(int argc, char** argv) {
        try {
            parse(argc, argv);
            return std::nullopt;
        } catch (const CLI::Success& helpRequest) {
            return exit(helpRequest);
        } catch (const CLI::ParseError& error) {
            std::cerr << get_name() << ": " << error.what() << '\n';
            return kBadUsage;
        }
    }

private:
    static Vec2 ReadSize(const std::string& text) {
        const std::vector<std::string_view> sides = Split(text, 'x');
        const Vec2 size(ParseNumber<int>(sides.front()).value_or(0),
                        ParseNumber<int>(sides.back()).value_or(0));
        if (sides.size() == 2 && Rect{{64, 64}, {8192, 8192}}.Contains(size)) return size;
        throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 1280x720");
    }
};

}  // namespace ember
