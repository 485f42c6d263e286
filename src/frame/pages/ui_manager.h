#pragma once

#include "frame/pages/ui_panel.h"
#include "frame/profile/saved.h"
#include "frame/singleton.h"

namespace ember::GameTool {

/// The page switcher: a page is a named group of the scene's panels, and one page shows at a time.
class UIManager final : public SceneSingleton<UIManager> {
public:
    struct Page {
        std::string name;
        std::vector<Ref<UIPanel>> panels;
        /// These stay as they are.
        std::vector<Ref<UIPanel>> ignoring_panels;
        /// The scene starts with it.
        bool default_page = false;

        static void Describe(Schema<Page>& schema);
    };

    static constexpr Saved<bool> isRate{"RateUs"};
    /// Hears the name of the new page after every switch.
    static inline constinit ClassWide<Signal<const std::string&>> onShowPage;

    static void Describe(Schema<UIManager>& schema);

    // A name that matches no page or panel does nothing.

    void ShowPage(std::string_view name) { ShowPage(name, false); }
    void ShowPage(std::string_view name, bool immediate);
    void ShowPage(const Page& page, bool immediate);
    void ShowPreviousPage();
    void ShowDefaultPage();
    /// Null when there is none.
    const Page* GetDefaultPage() const;
    const std::string& GetCurrentPage() const { return currentPage; }

    void FreezPanel(std::string_view panel_name, bool value);
    void SetPanelVisible(std::string_view panel_name, bool visible, bool immediate);
    /// Frozen panels too. The current page keeps its name.
    void HideAll();

    void OpenStore();

private:
    void OnStart() override;

    Ref<UIPanel> FindPanel(std::string_view name) const;

    /// Where there are more panels than those under its own node.
    std::vector<Ref<Node>> UImodules;
    std::vector<Page> pages;
    std::string url;
    std::vector<Ref<UIPanel>> panels;
    std::string currentPage;
    std::string previousPage;
};

}  // namespace ember::GameTool
