/*
 * Fetches a spreadsheet as comma-separated text and fills in an app's name and bundle id. The
 * request goes down from LoadAdsIDFromSheet through GetTable and LoadWebClient to LoadWebClient3,
 * and the answer comes back through the callbacks wrapped on the way, with ParseTable turning text
 * into rows.
 */
#include "engine/core/text.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services/api.h"

namespace ember {
namespace {

// Reading ends at the first row whose first cell is empty, so the lines "a,b", "c", ",d", "e" give
// two rows. Each row kept therefore has a first cell with text in it. Cells are copied into
// strings, as the views point into the local text.
API::Table ParseTable(std::string text) {
    std::erase(text, '\r');
    API::Table rows;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = Split(line, ',');
        if (cells.front().empty()) break;
        rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
}

}  // namespace

void API::LoadAdsIDFromSheet(ember::ApiInfor API::*target, bool isAndroid) {
    const auto fillIn = [this, target](const Table& rows) {
        // Checked when the rows arrive, since only then is their number known. A table too short
        // for the index leaves the target untouched.
        if (rowIndex < 0 || rowIndex >= std::ssize(rows)) return;
        (this->*target).AppName = rows[rowIndex].front();
        (this->*target).BundleId = kAppId;
    };
    GetTable(isAndroid ? AndroidSheetId : IOSSheetId, isAndroid ? AndroidGridId : IOSGridId, {this, fillIn});
}

void API::GetTable(const std::string& sheetId, const std::string& gridId,
                   const Callback<const Table&>& onRows) {
    LoadWebClient(sheetId, gridId, {this, [onRows](const std::string& text) { onRows(ParseTable(text)); }});
}

void API::LoadWebClient(const std::string& sheetId, const std::string& gridId,
                        const Callback<const std::string&>& onText) {
    const std::string path =
        fmt::format("/spreadsheet/ccc?key={0}&usp=sharing&output=csv&id=KEY&gid={1}", sheetId, gridId);
    const std::string host = Settings::GetString("sheets.url");
    // Without a host an empty address is passed on, not a bare path.
    LoadWebClient3(host.empty() ? "" : host + path, onText);
}

void API::LoadWebClient3(const std::string& address, const Callback<const std::string&>& onText) {
    const auto handOn = [onText](const HttpAnswer& answer) {
        Log::Info("{}", answer.body);
        onText(answer.body);
    };
    Http::Fetch(address, {}, {this, handOn});
}

}  // namespace ember
