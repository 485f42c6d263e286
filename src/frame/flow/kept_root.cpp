/*
 * Keeps a node alive across scene changes without letting copies of it pile up, tells the player
 * in a dialog about progress that was not read or cannot be saved, and takes down a loading veil
 * after a time limit. The three components do not call each other. The notice polls the
 * preferences, and both of its messages go through Tell, which puts the path into the text.
 */
#include "frame/flow/kept_root.h"

#include "frame/localization/custom_localization.h"
#include "frame/pages/dialog.h"
#include "platform/preferences.h"

namespace ember {
namespace {

constexpr std::string_view kNotRead =
    "Your old progress could not be read, so the game starts afresh. The old file is kept as {0}";
constexpr std::string_view kAnotherCopy =
    "Another copy of the game is open on the progress in {0}, so nothing is saved here. Close one of them.";
constexpr std::string_view kCannotOpen =
    "Progress cannot be saved in {0}: the disk may be full, the folder cannot be written, or another program "
    "holds the file. Nothing is saved until the game starts again.";
constexpr std::string_view kCannotWrite =
    "Progress cannot be saved in {0}: the disk may be full. The game keeps trying, and saves it all once "
    "there "
    "is room.";

std::string_view MessageOf(SaveTrouble trouble) {
    if (trouble == SaveTrouble::AnotherCopy) return kAnotherCopy;
    return trouble == SaveTrouble::CannotOpen ? kCannotOpen : kCannotWrite;
}

/// The message names a file or a folder, as it stands.
void Tell(std::string_view title, std::string_view message, const std::filesystem::path& where) {
    Dialog::Instance()->OpenDialog(std::string(title), CustomLocalization::Format(message, where.string()),
                                   "OK", {});
}

}  // namespace

void PersistentRoot::OnCreate() {
    // Only a root that is already kept counts as a rival. This one's own flag is still false here;
    // were it set before the search, the root would find itself and be destroyed.
    for (const Ref<PersistentRoot>& other : World::FindAll<PersistentRoot>()) {
        if (other->isKept && other->node->name == node->name) return node->Destroy();
    }
    isKept = true;
    node->KeepAcrossScenes();
}

void SaveTroubleNotice::OnFrame() {
    // While a dialog exists nothing is marked as told, so the message waits for a later frame.
    if (Dialog::Existing()) return;
    if (!isFreshStartTold && !Preferences::SetAside().empty()) {
        isFreshStartTold = true;
        return Tell("PROGRESS NOT READ", kNotRead, Preferences::SetAside());
    }
    const SaveTrouble trouble = Preferences::TroubleKind();
    if (trouble == SaveTrouble::None) return;
    // Ends the polling, so save trouble is told once. The message above leaves it on, and trouble
    // can still follow.
    SetEnabled(false);
    Tell("NOT SAVED", MessageOf(trouble), Preferences::ProfilePath().parent_path());
}

Routine LoadingPanel::Lift() {
    co_await GameSeconds(20);
    node->SetActive(false);
}

}  // namespace ember
