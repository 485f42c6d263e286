/*
 * Copies of a grant share one Debt, which holds the callback until it is paid. A class-wide list
 * refers to the debts without owning them, so PayAll can reach the open ones and the last copy
 * still ends its debt.
 */
#include "frame/pending_grant.h"

#include "engine/core/class_wide.h"
#include "engine/core/fault.h"

namespace ember {

/// What the copies of one grant share.
class PendingGrant::Debt final : public Object {
public:
    explicit Debt(std::function<void()> owed) : grant(std::move(owed)) {}
    ~Debt() override { Pay(); }

    std::string Path() const override { return "a pending grant"; }
    bool IsOpen() const { return static_cast<bool>(grant); }
    void Pay() {
        // Emptied before it runs, so a grant that calls Pay again finds nothing owed.
        if (grant) Guard(*this, std::exchange(grant, nullptr));
    }

private:
    std::function<void()> grant;
};

namespace {

constinit ClassWide<std::vector<Ref<PendingGrant::Debt>>> debts;

}  // namespace

PendingGrant::PendingGrant(std::function<void()> grant) : debt(std::make_shared<Debt>(std::move(grant))) {
    std::erase(*debts, Ref<Debt>());
    debts->emplace_back(debt.get());
}

void PendingGrant::Pay() const {
    // The local copy keeps the debt alive if the grant replaces this very object.
    if (const std::shared_ptr<Debt> held = debt) held->Pay();
}

bool PendingGrant::IsPending() const { return debt && debt->IsOpen(); }

void PendingGrant::PayAll() {
    // The list is taken out first, since a grant may create another one and so change it.
    for (const Ref<Debt>& open : std::exchange(*debts, {})) {
        if (open) open->Pay();
    }
}

}  // namespace ember
