#pragma once

#include "engine/script.h"

namespace ember {

/// Puts the text of a key on its node's label. For a key without a text, the label stays as it was written.
class UICustomLocalize final : public Component {
public:
    std::string key;

    static void Describe(Schema<UICustomLocalize>& schema) { schema.Field("key", &UICustomLocalize::key); }

private:
    void OnStart() override;
    void OnEnable() override;
    void Localize();
};

/// Chooses the language that the device speaks.
class Languagemanager final : public Component {
public:
    static std::string Get(std::string_view key);

private:
    void OnCreate() override;
};

}  // namespace ember
