/*
 * Runs an enemy from work through fright to death, with body and prop skeletons kept in step.
 * OnStart derives the level kind and from it the task; outside rescue levels a mishap animation
 * and a working loop then alternate through Animation_Complete and the delayed work routine. Die
 * marks this enemy dead and calls Frighten on the enemies named by EnemyManager, which may set the
 * run flag that OnFrame acts on. SetAnimation refuses changes after death, so SetAnimDieWithTime
 * plays on the body directly.
 */
#include "levels/enemies/enemy_control.h"

#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/profile/game_config.h"
#include "levels/enemies/enemy_audio.h"
#include "levels/enemies/enemy_bubble.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"

namespace ember {
namespace {

/// The animations of one task, on body and prop alike.
struct TaskAnimations {
    std::string_view loop;
    std::string_view mishap;
    /// What the prop does once its owner has taken fright.
    std::string_view flight;
    std::string_view death;
};

// By `EnemySelection`.
constexpr TaskAnimations kTasks[] = {
    {"electric1", "electric2", "electric_run", "electric_die"},
    {"fuel1", "fuel2", "fuel_run", "fuel_die"},
    {"toilet1", "toilet2", "toilet_run", "toilet_die"},
    {"idle", "", "scary", "die"},
};

// The enum value is the index, so the rows of kTasks must keep the order of EnemySelection.
const TaskAnimations& AnimationsOf(EnemySelection task) { return kTasks[static_cast<int>(task)]; }

/// The button and the bubble name their looks after the enemy's colour.
std::string_view ColourOf(TypeEnemy type) { return type == TypeEnemy::Fire ? "red" : "blue"; }

}  // namespace

void EnemyControl::Describe(Schema<EnemyControl>& schema) {
    schema.Field("type", &EnemyControl::type)
        .Field("isRunOnFrighten", &EnemyControl::isRunOnFrighten)
        .Field("speedRun", &EnemyControl::speedRun)
        .Link("playerSkeleton", &EnemyControl::playerSkeleton)
        .Link("ItemSkeleton", &EnemyControl::ItemSkeleton)
        .Link("nutbam", &EnemyControl::nutbam)
        .Link("playerTransform", &EnemyControl::playerTransform)
        .Link("pos1", &EnemyControl::pos1)
        .Link("pos2", &EnemyControl::pos2)
        .Link("effBlood", &EnemyControl::effBlood)
        .Link("emojiEnemy", &EnemyControl::emojiEnemy)
        .Link("targetObj", &EnemyControl::targetObj)
        .Link("emojiEnemyBongBong", &EnemyControl::emojiEnemyBongBong)
        .Link("enemyAudio", &EnemyControl::enemyAudio);
}

void EnemyControl::OnEnable() {
    audioSource = node->GetBelow<AudioSource>();
    SwitchSound(GameTool::AudioManager::sfxVolume > 0);
    if (effBlood) effBlood->SetActive(false);
    ListenWhileEnabled(this, EventID::SetSound, &EnemyControl::SwitchSound);
    ListenWhileEnabled(this, EventID::ChangeBloodMode, &EnemyControl::SetAnimDieWithTime);
}

void EnemyControl::OnStart() {
    const Ref<LevelProgressNotes> notes = LevelProgressNotes::Instance();
    typeLevel = notes->IsLevelRescue()      ? TypeLevel::Rescure
                : notes->IsLevelDarkLight() ? TypeLevel::Electric
                                            : TypeLevel::Normal;
    theScale2 = playerTransform->LocalScale();
    // The placed scale serves for running to pos2 and its mirror image for pos1: (1, 1) gives (-1,
    // 1).
    theScale = {-theScale2.x, theScale2.y};
    // Both this call and the next read typeLevel, so it must be settled first.
    DressUp();
    ChooseTask();
    if (IsTask(EnemySelection::Rescure)) {
        SetAnimation(CharacterState::Idle, true, 1);
        nutbam->Play(fmt::format("{}_idle", ColourOf(type)), {.loop = true});
    } else {
        StartWork();
    }
    run = false;
    if (emojiEnemy) emojiEnemy->SetActive(false);
    if (typeLevel == TypeLevel::Electric) playerSkeleton->masking = Masking::InsideMasks;
}

void EnemyControl::DressUp() {
    MixSkinEnemy::SetSkinSkeleton(playerSkeleton, type == TypeEnemy::Fire ? "Fire" : "Water");
    MixSkinManager::SetSkinSkeleton(ItemSkeleton, "Props");
    if (nutbam) nutbam->node->SetActive(typeLevel == TypeLevel::Rescure);
}

void EnemyControl::ChooseTask() {
    switch (typeLevel) {
        case TypeLevel::Rescure: enemySelection = EnemySelection::Rescure; break;
        case TypeLevel::Electric: enemySelection = EnemySelection::Electric; break;
        case TypeLevel::Normal:
            enemySelection =
                GameManager::Instance()->EnemyNormal == 1 ? EnemySelection::Toilet : EnemySelection::Fuel;
            break;
    }
}

void EnemyControl::StartWork() {
    // Even with no wait the mishap runs under kWork, so a fright or death before it fires can
    // cancel it through StopWork.
    Delay(kWork, 0, [this] { PlayMishap(); });
}

void EnemyControl::PlayMishap() { SetAnimation(std::string(AnimationsOf(enemySelection).mishap), false, 1); }

void EnemyControl::Animation_Complete(const std::string& name) {
    const TaskAnimations& task = AnimationsOf(enemySelection);
    // Only the end of a mishap moves the work on; ends reported by the loop or by other animations
    // are ignored.
    if (frightened || dead || name != task.mishap) return;
    SetAnimation(std::string(task.loop), true, 1);
    // The draw is in tenths of a second, so 37 means 3.7 seconds of work before the next mishap.
    Delay(kWork, static_cast<float>(Random().Int(20, 55)) / 10, [this] { PlayMishap(); });
}

void EnemyControl::SetAnimation(const std::string& name, bool loop, float speed,
                                std::function<void()> onComplete) {
    // The name compared is the one asked for, not the variant drawn below, so asking for scary
    // twice does not draw a new pose.
    if (dead || name == currentNameAnim) return;
    currentNameAnim = name;
    const TaskAnimations& task = AnimationsOf(enemySelection);
    std::string body = name;
    std::string prop = name;
    if (name == "scary" || name == "electric_run") {
        if (!IsTask(EnemySelection::Rescure)) {
            StopWork();
            // The prop follows the task and not the body's pose: a fuel enemy told to be scary
            // gets a drawn Scary pose while his prop plays fuel_run.
            prop = task.flight;
        }
        body = Utils::GetRandom(EnemyState::Scary);
        enemyAudio->Play(false);
    } else if (name == "fuel_run" || name == "toilet_run") {
        StopWork();
        body = Utils::GetRandom(EnemyState::Run);
        if (body == "run3" && emojiEnemy) emojiEnemy->SetActive(true);
        enemyAudio->Play(true);
    }
    PlayBoth(body, prop, loop, speed, std::move(onComplete));
}

void EnemyControl::PlayBoth(const std::string& body, const std::string& prop, bool loop, float speed,
                            std::function<void()> onComplete) {
    Callback<> done = onComplete ? Callback<>(this, std::move(onComplete))
                                 : Callback<>(this, [this, body] { Animation_Complete(body); });
    playerSkeleton->Play(body, {.loop = loop, .speed = speed, .onComplete = std::move(done)});
    ItemSkeleton->Play(prop, {.loop = loop, .speed = speed});
}

void EnemyControl::Frighten() {
    if (dead) return;
    frightened = true;
    if (emojiEnemyBongBong) emojiEnemyBongBong->EndShow();
    const TaskAnimations& task = AnimationsOf(enemySelection);
    run = false;
    if (IsTask(EnemySelection::Electric)) {
        // An electric enemy stays where he is: run is left false, and SetAnimation turns
        // electric_run into a Scary pose for the body.
        SetAnimation(std::string(task.flight), true, 1);
    } else if (!IsTask(EnemySelection::Rescure) && isRunOnFrighten && Random().Int(0, 5) > 1) {
        // A draw of 2 or more sends him running; 0 or 1 leaves him in place with scary.
        SetAnimation(std::string(task.flight), true, 1);
        playerSkeleton->order += 1;
        run = true;
    } else {
        SetAnimation("scary", true, 1);
    }
}

void EnemyControl::OnFrame() {
    if (!run) return;
    if (left) RunTowards(*pos1, true, theScale);
    else RunTowards(*pos2, false, theScale2);
}

void EnemyControl::RunTowards(Node& end, bool heading, Vec2 facing) {
    const Vec2 next = MoveTowards(playerTransform->Position(), end.Position(), speedRun * Time::Delta());
    playerTransform->SetPosition(next);
    playerTransform->SetLocalScale(facing);
    // He turns round only on reaching the end exactly: heading is true for pos1, so left becomes
    // false there and the next frame heads for pos2.
    if (next == end.Position()) left = !heading;
}

void EnemyControl::Die() {
    if (targetObj) targetObj->SetActive(false);
    if (!IsTask(EnemySelection::Rescure)) StopWork();
    if (emojiEnemyBongBong) emojiEnemyBongBong->EndShow();
    run = false;
    if (effBlood) effBlood->SetActive(true);
    enemyAudio->Stop();
    if (emojiEnemy) emojiEnemy->SetActive(false);
    SetAnimation(DeathName(), false, 1);
    // Set after the death animation, which SetAnimation would otherwise refuse, and before the
    // loop below, where this enemy may meet himself and Frighten must return at once.
    dead = true;
    if (audioSource) audioSource->Stop();
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    for (const Ref<EnemyControl>& enemy : {enemies->enemyRed, enemies->enemyWater}) {
        if (enemy) enemy->Frighten();
    }
}

std::string EnemyControl::DeathName() const {
    // A fuel enemy gives fuel_die_blood, or fuel_die_blood_green when ModeBlood is set.
    return std::string(AnimationsOf(enemySelection).death) +
           (GameConfig::ModeBlood ? "_blood_green" : "_blood");
}

void EnemyControl::SetAnimDieWithTime() {
    if (!dead) return;
    const std::string death = DeathName();
    // Starting at the full duration shows the final pose in the new blood setting without
    // replaying the fall.
    playerSkeleton->Play(death, {.startTime = playerSkeleton->Duration(death)});
}

void EnemyControl::PressOpen() { nutbam->Play(fmt::format("{}_press", ColourOf(type))); }

void EnemyControl::SwitchSound(bool on) {
    if (audioSource) audioSource->SetEnabled(on);
}

void EnemyManager::Describe(Schema<EnemyManager>& schema) {
    schema.Link("enemyRed", &EnemyManager::enemyRed).Link("enemyWater", &EnemyManager::enemyWater);
}

void EnemyManager::OnCreate() {
    if (!CheckInstance()) return;
    FindUnset();
}

// Runs again for enemies that were not found in OnCreate; slots already filled are left alone.
void EnemyManager::OnStart() { FindUnset(); }

void EnemyManager::FindUnset() {
    for (const Ref<EnemyControl>& enemy : World::FindAll<EnemyControl>()) {
        Ref<EnemyControl>& slot = enemy->type == TypeEnemy::Fire ? enemyRed : enemyWater;
        // The first enemy found of a colour keeps the slot, and Die frightens only enemies that
        // hold one.
        if (!slot) slot = enemy;
    }
}

}  // namespace ember
