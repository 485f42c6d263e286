/*
 * Joins buttons and levers to the platforms, saw columns and lasers they work. Init colours a
 * group's members and gives each input the link it reports through; until then a report has
 * nowhere to go. Button groups keep isPressing, so that the first press acts on the outputs and
 * only a release with no button held ends it. Lever groups keep no such state: every pull acts on
 * the outputs again. Column groups differ in that the columns' end, not the hero's leaving,
 * releases the buttons.
 */
#include "mechanisms/switches/switch_groups.h"

#include "mechanisms/outputs/column_move.h"
#include "mechanisms/outputs/on_off_laser.h"
#include "mechanisms/outputs/platform_move.h"
#include "mechanisms/switches/levers.h"
#include "mechanisms/switches/push_buttons.h"

namespace ember {
namespace {

/// Visits the entries that are there, in list order.
template <class T, class Visit>
void ForEach(const std::vector<Ref<T>>& list, Visit&& visit) {
    for (const Ref<T>& item : list) {
        // Lists may have empty slots, which are passed over.
        if (item) visit(*item);
    }
}

template <class T>
bool NoneHeld(const std::vector<Ref<T>>& buttons) {
    // An empty list, or one with only empty slots, counts as not held.
    return std::ranges::none_of(buttons, [](const Ref<T>& button) { return button && button->isPress; });
}

void SendPlatforms(const std::vector<Ref<PlatformMoveController>>& platforms, bool forward) {
    // The direction is set before Move is called, for each platform in turn.
    ForEach(platforms, [&](PlatformMoveController& platform) { platform.SetMove(forward), platform.Move(); });
}

void TurnPlatforms(const std::vector<Ref<PlatformMoveController>>& platforms) {
    // Unlike SendPlatforms, this passes no common direction: each platform is told to reverse its
    // own, so platforms of one group need not head the same way.
    ForEach(platforms, [](PlatformMoveController& platform) { platform.SetMoveOpposite(), platform.Move(); });
}

void ToggleLasers(const std::vector<Ref<OnOffLaserItemController>>& lasers) {
    // The lasers are not told on or off. Press and release make the same call, so the callers must
    // see to it that each change calls this just once.
    ForEach(lasers, [](OnOffLaserItemController& laser) { laser.LaserStatus(); });
}

template <class Lever>
void SwingLevers(const std::vector<Ref<Lever>>& levers, bool isAllPress, LeverPullBase& pulled) {
    // With isAllPress, one pull swings the whole list, the pulled lever among them; a lever still
    // in mid-swing ignores its Press and keeps its side. Otherwise only the pulled lever swings,
    // though the outputs answer all the same.
    if (isAllPress) ForEach(levers, [](Lever& lever) { lever.Press(); });
    else pulled.Press();
}

/// Tints the outputs, then tints and links the inputs to the group.
template <class Manager, class Input, class Output, class Link>
void TintAndLink(Manager& group, const std::vector<Ref<Input>>& inputs,
                 const std::vector<Ref<Output>>& outputs, Link link) {
    ForEach(outputs, [&](Output& output) { output.SetColor(group.colorValue); });
    // The setter is passed in as a member pointer because each input type has its own name for it.
    ForEach(inputs, [&](Input& input) {
        input.SetColor(group.colorValue);
        (input.*link)(&group);
    });
}

}  // namespace

void PlatformWithPushButtonInfo::Describe(Schema<PlatformWithPushButtonInfo>& schema) {
    schema.Field("listPushButtonPlatformMove", &PlatformWithPushButtonInfo::listPushButtonPlatformMove)
        .Field("listPlatformMove", &PlatformWithPushButtonInfo::listPlatformMove);
}

void PlatformWithLeverInfo::Describe(Schema<PlatformWithLeverInfo>& schema) {
    schema.Field("listLeverPlatformMove", &PlatformWithLeverInfo::listLeverPlatformMove)
        .Field("listPlatformMove", &PlatformWithLeverInfo::listPlatformMove);
}

void ColumnMoveWithPushButtonInfo::Describe(Schema<ColumnMoveWithPushButtonInfo>& schema) {
    schema.Field("listPushButtonForColumn", &ColumnMoveWithPushButtonInfo::listPushButtonForColumn)
        .Field("listColumnMoveItem", &ColumnMoveWithPushButtonInfo::listColumnMoveItem);
}

void OnOffLaserWithPushButtonInfo::Describe(Schema<OnOffLaserWithPushButtonInfo>& schema) {
    schema.Field("listPushButtonForLaser", &OnOffLaserWithPushButtonInfo::listPushButtonForLaser)
        .Field("listLaserItem", &OnOffLaserWithPushButtonInfo::listLaserItem);
}

void OnOffLaserWithLeverInfo::Describe(Schema<OnOffLaserWithLeverInfo>& schema) {
    schema.Field("listLeverForLaser", &OnOffLaserWithLeverInfo::listLeverForLaser)
        .Field("listLaserItem", &OnOffLaserWithLeverInfo::listLaserItem);
}

void PlatformMoveBase::Describe(Schema<PlatformMoveBase>& schema) {
    // onLyClick1Time is read by the platform buttons, which then stop hearing bodies leave; the
    // group itself does not test it.
    schema.Field("colorValue", &PlatformMoveBase::colorValue)
        .Field("onLyClick1Time", &PlatformMoveBase::onLyClick1Time);
}

void ColumnMoveItemManagerBase::Describe(Schema<ColumnMoveItemManagerBase>& schema) {
    schema.Field("colorValue", &ColumnMoveItemManagerBase::colorValue);
}

void OnOffLaserItemManagerBase::Describe(Schema<OnOffLaserItemManagerBase>& schema) {
    schema.Field("colorValue", &OnOffLaserItemManagerBase::colorValue);
}

// Platform buttons.

void PlatformMoveButtonController::Describe(Schema<PlatformMoveButtonController>& schema) {
    schema.Include<PlatformMoveBase>().Field("listPlatformWithPushButtonInfo",
                                             &PlatformMoveButtonController::listPlatformWithPushButtonInfo);
}

void PlatformMoveButtonController::Init() {
    // The two names bind by the order in which the struct declares its members, not by what they
    // are called. The inputs must stay first and the outputs second, here and in the other groups
    // that unpack their lists this way.
    const auto& [buttons, platforms] = listPlatformWithPushButtonInfo;
    TintAndLink(*this, buttons, platforms, &PushButtonPlatformMoveController::SetPlatformMoveBase);
}

void PlatformMoveButtonController::CheckAllButtonPress() {
    // A second button pressed while the first is held must not send the platforms again.
    if (isPressing) return;
    isPressing = true;
    const auto& [buttons, platforms] = listPlatformWithPushButtonInfo;
    // All caps sink together, whichever button was stepped on. SetCheck marks the others as
    // already heard, so stepping on them gives no further sound or report.
    ForEach(buttons, [](PushButtonBase& button) { button.Press(), button.SetCheck(true); });
    SendPlatforms(platforms, true);
}

void PlatformMoveButtonController::CheckAllButtonRelease() {
    // With A and B both held, leaving A finds B's isPress still set and stops here; leaving B
    // passes, and the platforms go back.
    if (!isPressing || !AllButtonRelease()) return;
    isPressing = false;
    const auto& [buttons, platforms] = listPlatformWithPushButtonInfo;
    // Clearing the check lets the next press through; if it stayed set, TakePress would hold that
    // press back from the group.
    ForEach(buttons, [](PushButtonBase& button) { button.SetCheck(false), button.Release(); });
    SendPlatforms(platforms, false);
}

bool PlatformMoveButtonController::AllButtonRelease() const {
    return NoneHeld(listPlatformWithPushButtonInfo.listPushButtonPlatformMove);
}

void PlatformMoveButtonController::UpdatePlatformComponent() {
    ForEach(listPlatformWithPushButtonInfo.listPlatformMove,
            [](PlatformMoveController& p) { p.UpdateComponent(); });
}

// Platform levers.

void PlatformMoveLeverController::Describe(Schema<PlatformMoveLeverController>& schema) {
    schema.Include<PlatformMoveBase>()
        .Field("isAllPress", &PlatformMoveLeverController::isAllPress)
        .Field("listPlatformWithLeverInfo", &PlatformMoveLeverController::listPlatformWithLeverInfo);
}

void PlatformMoveLeverController::Init() {
    const auto& [levers, platforms] = listPlatformWithLeverInfo;
    TintAndLink(*this, levers, platforms, &LeverPlatformMoveController::SetPlatformMoveBase);
}

void PlatformMoveLeverController::CheckAllLeverPress(LeverPullBase& lever) {
    const auto& [levers, platforms] = listPlatformWithLeverInfo;
    // Press marks the pulled lever as rotating, so while its handle swings, the trigger does not
    // call here again at every step.
    SwingLevers(levers, isAllPress, lever);
    TurnPlatforms(platforms);
}

void PlatformMoveLeverController::UpdatePlatformComponent() {
    ForEach(listPlatformWithLeverInfo.listPlatformMove,
            [](PlatformMoveController& p) { p.UpdateComponent(); });
}

// Saw-column buttons.

void PushButtonColumnMoveManager::Describe(Schema<PushButtonColumnMoveManager>& schema) {
    schema.Include<ColumnMoveItemManagerBase>().Field(
        "listColumnMoveWithPushButtonInfo", &PushButtonColumnMoveManager::listColumnMoveWithPushButtonInfo);
}

void PushButtonColumnMoveManager::Init() {
    const auto& [buttons, columns] = listColumnMoveWithPushButtonInfo;
    // TintAndLink links only inputs, so the columns, which are outputs, get their link to the
    // group here.
    ForEach(columns, [this](ColumnMoveItemController& column) { column.SetColumnMoveBase(this); });
    TintAndLink(*this, buttons, columns, &PushButtonColumnMoveController::SetColumnMoveBase);
}

void PushButtonColumnMoveManager::CheckAllButtonPress() {
    if (isPressing) return;
    // Set before the columns start, since CheckAllButtonRelease does nothing without it.
    isPressing = true;
    const auto& [buttons, columns] = listColumnMoveWithPushButtonInfo;
    // The colliders go off with the press, so the buttons take no new contact while the columns
    // run.
    ForEach(buttons, [](PushButtonBase& button) { button.PressDisableCollider(); });
    ForEach(columns, [](ColumnMoveItemController& column) { column.MoveWithPress(); });
}

void PushButtonColumnMoveManager::CheckAllButtonRelease() {
    if (!isPressing || !AllButtonRelease()) return;
    isPressing = false;
    // Only the buttons are reset; the columns get no order here. A collider comes back on once its
    // cap has risen, or at once if there is no cap.
    ForEach(listColumnMoveWithPushButtonInfo.listPushButtonForColumn,
            [](PushButtonBase& button) { button.ReleaseEnableCollider(); });
}

bool PushButtonColumnMoveManager::AllButtonRelease() const {
    return NoneHeld(listColumnMoveWithPushButtonInfo.listPushButtonForColumn);
}

void PushButtonColumnMoveManager::CheckColumnEndMoveAndRelease() {
    // Of three columns, the first two to finish stop here, and only the last lets the buttons up.
    if (!AllColumnMoveDone()) return;
    // These buttons never hear a body leave, so isPress is still set on the one that was pressed.
    // It has to be cleared before the call below, or AllButtonRelease would refuse the release.
    ForEach(listColumnMoveWithPushButtonInfo.listPushButtonForColumn,
            [](PushButtonBase& button) { button.ToForceRealease(); });
    CheckAllButtonRelease();
}

bool PushButtonColumnMoveManager::AllColumnMoveDone() const {
    const auto& columns = listColumnMoveWithPushButtonInfo.listColumnMoveItem;
    // Empty slots count as done, so a missing column cannot keep the buttons down.
    return std::ranges::all_of(columns, [](const auto& column) { return !column || column->isMoveDone; });
}

// Laser buttons.

void PushButtonOnOffLaserManager::Describe(Schema<PushButtonOnOffLaserManager>& schema) {
    schema.Include<OnOffLaserItemManagerBase>().Field(
        "listOnOffLaserWithPushButtonInfo", &PushButtonOnOffLaserManager::listOnOffLaserWithPushButtonInfo);
}

void PushButtonOnOffLaserManager::Init() {
    const auto& [buttons, lasers] = listOnOffLaserWithPushButtonInfo;
    TintAndLink(*this, buttons, lasers, &PushButtonLaserOnOffController::SetOnOffLaserManagerBase);
}

void PushButtonOnOffLaserManager::CheckAllButtonPress() {
    // Laser buttons report every press, so this test alone keeps a second button from switching
    // the lasers again. For A down, B down, A up, B up, the lasers switch at the first step and
    // the last.
    if (isPressing) return;
    isPressing = true;
    const auto& [buttons, lasers] = listOnOffLaserWithPushButtonInfo;
    ForEach(buttons, [](PushButtonBase& button) { button.Press(); });
    ToggleLasers(lasers);
}

void PushButtonOnOffLaserManager::CheckAllButtonRelease() {
    if (!isPressing || !AllButtonRelease()) return;
    isPressing = false;
    const auto& [buttons, lasers] = listOnOffLaserWithPushButtonInfo;
    // No check to clear here, as laser buttons are not gated by isCheck.
    ForEach(buttons, [](PushButtonBase& button) { button.Release(); });
    ToggleLasers(lasers);
}

bool PushButtonOnOffLaserManager::AllButtonRelease() const {
    return NoneHeld(listOnOffLaserWithPushButtonInfo.listPushButtonForLaser);
}

// Laser levers.

void LeverOnOffLaserManager::Describe(Schema<LeverOnOffLaserManager>& schema) {
    schema.Include<OnOffLaserItemManagerBase>()
        .Field("isAllPress", &LeverOnOffLaserManager::isAllPress)
        .Field("listOnOffLaserWithLeverInfo", &LeverOnOffLaserManager::listOnOffLaserWithLeverInfo);
}

void LeverOnOffLaserManager::Init() {
    const auto& [levers, lasers] = listOnOffLaserWithLeverInfo;
    TintAndLink(*this, levers, lasers, &LeverOnOffLaserController::SetOnOffLaserManagerBase);
}

void LeverOnOffLaserManager::CheckAllLeverPress(LeverPullBase& lever) {
    const auto& [levers, lasers] = listOnOffLaserWithLeverInfo;
    // Swinging back is another pull, not a release, so the lasers switch once for each pull in
    // either direction.
    SwingLevers(levers, isAllPress, lever);
    ToggleLasers(lasers);
}

}  // namespace ember
