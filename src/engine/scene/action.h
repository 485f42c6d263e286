#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/data.h"

namespace ember {

/// An operation that data names, with the component that it is called on:
///
///     Torch.Light               on the nearest Torch, found as a link is; failing that, on the first active
///     one Shop.OpenTab(2)           with a fixed argument left/Torch.Light          on the Torch of the node
///     that the link `left` finds popup/Node.SetActive(false), popup/Node.Destroy
struct BoundOperation {
    /// As in "Torch.Light".
    std::string name;
    /// Takes the raised value, which stands in for an argument that the data leaves out.
    Callback<const Data&> call;
};

/// Reads one operation or a list of them. `hasValue` says whether a value will be raised.
std::vector<BoundOperation> BindOperations(const Data& data, bool hasValue);

/// A signal, with at most one value, whose listeners may also come from data.
template <class... Args>
class Action : public Signal<Args...> {
public:
    /// The names of the operations that data has bound.
    const std::vector<std::string>& Operations() const { return operations; }

    friend void Decode(const Data& data, Action& action) {
        for (const BoundOperation& bound : BindOperations(data, sizeof...(Args) > 0)) {
            action.operations.push_back(bound.name);
            action.Add({bound.call.Owner(), [call = bound.call](Args... value) { call(ToData(value...)); }});
        }
    }

private:
    static Data ToData() { return {}; }
    static Data ToData(const auto& value) { return Data(fmt::to_string(value), {}); }

    std::vector<std::string> operations;
};

}  // namespace ember
