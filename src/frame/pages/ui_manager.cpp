/*
 * Switches pages by showing the panels that a page lists and hiding the others. OnStart gathers
 * the panels once and shows the default page; panels created later are not in that list, so
 * switches do not reach them. Each switch ends in the ShowPage that takes a Page, which records
 * the names, updates the panels and then raises the signal. FreezPanel and SetPanelVisible act on
 * single panels and leave the current page's name alone.
 */
#include "frame/pages/ui_manager.h"

#include <algorithm>

#include "frame/audio/audio_manager.h"
#include "platform/browser.h"

namespace ember::GameTool {
namespace {

bool Lists(const std::vector<Ref<UIPanel>>& panels, const Ref<UIPanel>& panel) {
    return std::ranges::find(panels, panel) != panels.end();
}

}  // namespace

void UIManager::Page::Describe(Schema<Page>& schema) {
    schema.Field("name", &Page::name)
        .Field("panels", &Page::panels)
        .Field("ignoring_panels", &Page::ignoring_panels)
        .Field("default_page", &Page::default_page);
}

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("UImodules", &UIManager::UImodules)
        .Field("pages", &UIManager::pages)
        .Field("url", &UIManager::url)
        .Operation("ShowPage", static_cast<void (UIManager::*)(std::string_view)>(&UIManager::ShowPage))
        .Operation("ShowPreviousPage", &UIManager::ShowPreviousPage)
        .Operation("ShowDefaultPage", &UIManager::ShowDefaultPage)
        .Operation("HideAll", &UIManager::HideAll)
        .Operation("OpenStore", &UIManager::OpenStore);
}

void UIManager::OnStart() {
    panels = node->GetAllBelow<UIPanel>();
    for (const Ref<Node>& module : UImodules) {
        // Unset modules are skipped.
        if (module) std::ranges::copy(module->GetAllBelow<UIPanel>(), std::back_inserter(panels));
    }
    if (const Page* page = GetDefaultPage()) ShowPage(*page, true);
}

void UIManager::ShowPage(std::string_view name, bool immediate) {
    const auto page = std::ranges::find(pages, name, &Page::name);
    if (page != pages.end()) ShowPage(*page, immediate);
}

void UIManager::ShowPage(const Page& page, bool immediate) {
    // Asking for the current page again changes no panel, keeps the previous page and raises no
    // signal. After HideAll, therefore, its panels come back only by way of another page or
    // SetPanelVisible.
    if (page.name == currentPage) return;
    // Going from "Home" to "Shop" leaves "Shop" as current and "Home" as previous.
    previousPage = std::exchange(currentPage, page.name);

    for (const Ref<UIPanel>& panel : panels) {
        if (!panel) continue;
        // Being listed in the page's panels comes first, so even a frozen panel is shown. Freezing
        // and ignoring only keep a panel from being hidden.
        if (Lists(page.panels, panel)) panel->SetVisible(true, immediate);
        else if (!Lists(page.ignoring_panels, panel) && !panel->freez) panel->SetVisible(false, immediate);
    }
    // Raised last, so that listeners find the new page's name in place and the panels already
    // switched.
    onShowPage->Raise(page.name);
}

void UIManager::ShowPreviousPage() {
    PlaySound("button");
    // The switch back swaps the two names, so repeated calls alternate between two pages. Right
    // after the start the previous name is still empty.
    ShowPage(previousPage);
}

void UIManager::ShowDefaultPage() {
    if (const Page* page = GetDefaultPage()) ShowPage(*page, false);
}

const UIManager::Page* UIManager::GetDefaultPage() const {
    // When several pages are marked as default, the first in the list is taken.
    const auto page = std::ranges::find_if(pages, &Page::default_page);
    return page != pages.end() ? &*page : nullptr;
}

void UIManager::FreezPanel(std::string_view panel_name, bool value) {
    if (const Ref<UIPanel> panel = FindPanel(panel_name)) panel->freez = value;
}

void UIManager::SetPanelVisible(std::string_view panel_name, bool visible, bool immediate) {
    if (const Ref<UIPanel> panel = FindPanel(panel_name)) panel->SetVisible(visible, immediate);
}

void UIManager::HideAll() {
    for (const Ref<UIPanel>& panel : panels) {
        if (panel) panel->SetVisible(false, false);
    }
}

void UIManager::OpenStore() {
    if (url.empty()) return Log::Warning("Unable to open URL, invalid OS");
    // Saved before the browser is asked to open, whatever comes of that. An empty url returns
    // earlier and leaves it unchanged.
    isRate = true;
    Browser::Open(url);
}

Ref<UIPanel> UIManager::FindPanel(std::string_view name) const {
    // Compares the names of the panels' nodes and passes over panels that are gone. Where names
    // repeat, only the first panel gathered is reached.
    const auto match = std::ranges::find_if(
        panels, [&](const Ref<UIPanel>& panel) { return panel && panel->node->name == name; });
    return match != panels.end() ? *match : nullptr;
}

}  // namespace ember::GameTool
