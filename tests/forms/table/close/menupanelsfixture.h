#pragma once
// The table and player menus on the table host: road services that build the program's panels
// for the menu roads, a notes store in a map, and the helpers to find, open and click them.

#include "closefixture.h"
#include "roadsfixture.h"

#include "forms/table/chat/playernotesservice.h"
#include "forms/table/ctablemenupanel.h"
#include "forms/table/ctableplayermenupanel.h"
#include "forms/table/itableroadservices.h"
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

// Notes in a map; a save of an equal text reports no change.
class CNotesDouble : public Poker::forms::IPlayerNotesService
{
public:
    bool findPlayerNote(uint32_t playerId, CStringUtf8& text) const override
    {
        const auto it = notes.find(playerId);
        if (it == notes.end())
            return false;
        text = it->second;
        return true;
    }
    bool setPlayerNote(uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& text) override
    {
        saves.push_back(std::to_string(playerId) + "/" + nick.toStdString() + "/" + text.toStdString());
        if (notes.count(playerId) != 0 && notes[playerId] == text)
            return false;
        notes[playerId] = text;
        return true;
    }
    bool removePlayerNote(uint32_t playerId) override { return notes.erase(playerId) != 0; }

    std::map<uint32_t, CStringUtf8> notes;
    std::vector<std::string> saves;
};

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
