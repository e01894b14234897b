#pragma once
// The table and player menus on the table host: road services that build the program's panels
// for the menu roads, a notes store in a map, and the helpers to find, open and click them.

#include "../chat/notesdouble.h"
#include "closefixture.h"
#include "roadsfixture.h"

#include "forms/table/chat/playernotesservice.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/window/itableroadservices.h"
#include "scl/ui/icheckbox.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace closetest
{

// The program's table and player menus; no other panel.
class CMenuRoadServices : public roadstest::CRecordingRoadServices
{
public:
    Poker::gui::IPokerPanel* makePanel(Poker::forms::ETableRoadPanel kind,
                                       Poker::forms::CTableDialogCommon& window, uint64_t seat) override
    {
        if (kind == Poker::forms::ETableRoadPanel::menu)
            return Poker::forms::makeTableMenuPanel(window);
        if (kind == Poker::forms::ETableRoadPanel::playerMenu)
            return Poker::forms::makeTablePlayerMenuPanel(window, seat);
        return nullptr;
    }
};

using tabletest::CNotesDouble;

class MenuPanelsTest : public TableCloseTest
{
protected:
    MenuPanelsTest()
    {
        Poker::forms::setTableRoadServicesSource([this](Poker::cdm::IClientSessionState*)
                                                 { return &m_roads; });
    }
    ~MenuPanelsTest() override
    {
        QTest::qWait(20);
        m_host.closeAll();
        QTest::qWait(20);
        Poker::forms::setTableRoadServicesSource({});
    }

    // The window's open panel of the class, closing or not; null when none.
    template <class TPanel> TPanel* findPanel() const
    {
        if (m_window == nullptr)
            return nullptr;
        for (Poker::gui::IPokerPanel* panel : m_window->panels())
            if (auto* found = dynamic_cast<TPanel*>(panel))
                return found;
        return nullptr;
    }
    Poker::forms::CTablePlayerMenuPanel* openPlayerMenu(uint64_t seat)
    {
        m_window->playerMenuButtonClicked(seat);
        return findPanel<Poker::forms::CTablePlayerMenuPanel>();
    }
    // Clicks the player menu's check box of the id.
    static void clickBox(Poker::forms::CTablePlayerMenuPanel& menu, int id)
    {
        auto* box = dynamic_cast<Poker::scl::ICheckBox*>(menu.control(id));
        ASSERT_NE(box, nullptr) << id;
        box->click();
    }

    CMenuRoadServices m_roads;
};

} // namespace closetest
