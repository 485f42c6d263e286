#pragma once

#include "engine/script.h"

namespace ember {

class EnemyControl;
class Skeleton;

/// The speech bubble with which an enemy taunts the hero who cannot kill him, while that hero is near.
class EnemyShowEmojiByColor final : public Component {
public:
    Ref<Skeleton> bongBong;
    Ref<EnemyControl> parent;
    bool show = false;

    static void Describe(Schema<EnemyShowEmojiByColor>& schema);

    /// Hides the bubble for good.
    void EndShow();
    void SetAnimation(const std::string& name, bool loop, float speed, std::function<void()> onComplete = {});

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsTaunted(const Collider& other) const;
    std::string Named(std::string_view suffix) const;

    static constexpr std::string_view kHide = "hide";

    std::string currentNameAnim;
    bool started = false;
    /// A hide has been started at least once.
    bool switching = false;
};

/// Keeps an emoji over an enemy the right way round as he turns.
class EmojiController final : public Component {
public:
    Ref<Node> EnemyTarget;

    static void Describe(Schema<EmojiController>& schema) {
        schema.Link("EnemyTarget", &EmojiController::EnemyTarget);
    }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isParentLeft = false;
};

}  // namespace ember
