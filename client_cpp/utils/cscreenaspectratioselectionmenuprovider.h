#pragma once

#include "scl/ui/imenu.h"

#include <memory>

namespace Poker::gui
{
class CResLoader;
}

namespace Poker::scl
{
class CWidgetMenu;
}

// The process-wide screen-shape menu: created by the first showScreenAspectRatioSelectionMenu
// and kept until the process ends; each showing fills it anew for its loader.
class CScreenAspectRatioSelectionMenuProvider : public Poker::scl::IMenuEvents
{
public:
    // Null before the first showing.
    static CScreenAspectRatioSelectionMenuProvider* instance();
    static CScreenAspectRatioSelectionMenuProvider& ensureInstance();

    // Refills the menu for the loader, its current shape checked, and pops it up.
    void show(Poker::gui::CResLoader& loader, const Poker::scl::CPoint& position);
    Poker::scl::IMenu& menu() const;

    virtual ~CScreenAspectRatioSelectionMenuProvider() = default;

    void menuItemTriggered(Poker::scl::IMenu* menu, Poker::scl::IMenuItem* item, int commandId) override;

private:
    CScreenAspectRatioSelectionMenuProvider();

    std::unique_ptr<Poker::scl::IMenu> m_menu;
    Poker::gui::CResLoader* m_loader = nullptr;
};
