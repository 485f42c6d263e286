/*
 * Keeps two figures lively while they wait. Each runs its own chain: idle, a random wait, two or
 * three plays of Idle2, idle, another wait, then rounds of dances with waits between them. Idle2
 * has its turn once per StartRandomAnim; after it WaitDance and PlayDance keep calling each other.
 * The waits are routines started under a name for each figure, by which StopRandomAnim finds them.
 */
#include "engine/skeleton/skeleton.h"
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "home/catalogue/catalogue.h"
#include "home/home_skin_ui.h"

namespace ember {
namespace {

constexpr std::array<std::string_view, 2> kIdle2Waits{"Idle2Boy", "Idle2Girl"};
constexpr std::array<std::string_view, 2> kDanceWaits{"DanceBoy", "DanceGirl"};

Wait UntilDancerThere(const auto& dancer) {
    return Until([&dancer] { return static_cast<bool>(dancer.figure); });
}

/// Two or three.
int SomePlays() { return Random().Int(2, 4); }

}  // namespace

void RandomAnimPlayer::Describe(Schema<RandomAnimPlayer>& schema) {
    schema.Link("playerFire", &RandomAnimPlayer::playerFire)
        .Link("playerIce", &RandomAnimPlayer::playerIce)
        .Field("_timeMin", &RandomAnimPlayer::_timeMin)
        .Field("_timeMax", &RandomAnimPlayer::_timeMax);
}

void RandomAnimPlayer::StartRandomAnim(int weapon) {
    // The weapon and the figures are set before Idle, which reads both. The old waits are stopped
    // first, so that a second call does not leave two chains on one figure.
    weponSleceted = weapon;
    dancers[0].figure = playerFire;
    dancers[1].figure = playerIce;
    StopRandomAnim();
    for (size_t which = 0; which < dancers.size(); ++which) {
        Idle(dancers[which]);
        Start(kIdle2Waits[which], WaitIdle2(which));
    }
}

void RandomAnimPlayer::StopRandomAnim() {
    // A dance that began meanwhile would cut the attack short, and with it the loop of attacks.
    for (size_t which = 0; which < dancers.size(); ++which) {
        Stop(kIdle2Waits[which]);
        Stop(kDanceWaits[which]);
    }
}

void RandomAnimPlayer::Idle(Dancer& dancer) {
    if (dancer.figure) dancer.figure->Loop(InFolder(CharacterState::Idle));
}

Routine RandomAnimPlayer::WaitIdle2(size_t which) {
    co_await GameSeconds(Random().Range(_timeMin, _timeMax));
    dancers[which].idle2Left = SomePlays();
    PlayIdle2(which);
}

void RandomAnimPlayer::PlayIdle2(size_t which) {
    const Ref<Skeleton> figure = dancers[which].figure;
    if (!figure) return;
    const auto done = [this, which] {
        // Counted down after each play: from 3 it goes to 2 and to 1, which play again, and to 0,
        // which ends the round.
        if (--dancers[which].idle2Left > 0) return PlayIdle2(which);
        Idle(dancers[which]);
        Start(kDanceWaits[which], WaitDance(which));
    };
    figure->Play(InFolder(CharacterState::Idle2), {.onComplete = {this, done}});
}

Routine RandomAnimPlayer::WaitDance(size_t which) {
    co_await UntilDancerThere(dancers[which]);
    co_await GameSeconds(Random().Range(_timeMin, _timeMax));
    dancers[which].dancesLeft = SomePlays();
    PlayDance(which);
}

void RandomAnimPlayer::PlayDance(size_t which) {
    const auto done = [this, which] {
        // The dance loops by itself and reports each pass, so the earlier passes need no new Play;
        // the call to Idle is what ends the loop.
        if (--dancers[which].dancesLeft > 0) return;
        Idle(dancers[which]);
        Start(kDanceWaits[which], WaitDance(which));
    };
    const std::string dance = InFolder(Utils::GetRandom(CharacterState::Dances));
    dancers[which].figure->Play(dance, {.loop = true, .onComplete = {this, done}});
}

std::string RandomAnimPlayer::InFolder(std::string_view animation) const {
    return Catalogue::InFolderOf(weponSleceted, animation);
}

}  // namespace ember
