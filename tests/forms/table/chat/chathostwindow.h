#pragma once
// A minimal table window for the chat panels: a dialog over the default table skin that lends
// them its dialogs holder, game data, game options and chat history, and opens the table chat
// (the chat selector where the skin has it) as the table window's factory does.

#include "forms/table/chat/tablechatcontext.h"
#include "forms/table/chat/tablechatpanels.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/cpokerdialogsholder.h"
#include "table/cgameoptionsholder.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"

#include <list>
#include <vector>

namespace chathost
{

class CChatHostWindow : public Poker::gui::CWidgetPokerDialog,
                        public Poker::gui::CPokerDialogsHolder,
                        public Poker::scl::IButtonEvents
{
public:
    CChatHostWindow(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                    Poker::gui::CGameDataHelperBase* gameData)
        : Poker::gui::CWidgetPokerDialog(session, pump, nullptr, false), m_session(session),
          m_gameData(gameData)
    {
        m_deleteOnClose = false;
    }
    ~CChatHostWindow() override
    {
        destroyPanel(m_chat);
        destroyWindow();
    }

    Poker::gui::CResLoader& resLoader() const override { return skins()->m_resLoader; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return m_strings != nullptr ? *m_strings : skins()->m_strings;
    }
    // The table window's commands that reach it from its panels (the statistics reset).
    void buttonClicked(Poker::scl::IButton* button) override { m_clicked.push_back(button); }
    lum::base::CStringUtf8 skinPath() const override { return "/table"; }
    lum::base::CStringUtf8 placementKey() const override { return "/table"; }

    Poker::forms::CTableChatContext context()
    {
        Poker::forms::CTableChatContext c;
        c.dataModel = m_session;
        c.pump = m_notificationPump;
        c.holder = this;
        c.owner = this;
        c.gameData = m_gameData;
        c.gameOptions = &m_gameOptions;
        c.history = &m_history;
        c.formTag = 2;
        return c;
    }
    // The table window's expand-chat button: opens its chat once, then keeps it.
    void setGameData(Poker::gui::CGameDataHelperBase* gameData) { m_gameData = gameData; }
    Poker::gui::IPokerPanel* openChat()
    {
        if (m_chat == nullptr)
            m_chat = Poker::forms::createTableChat(context(), this);
        return m_chat;
    }

    Poker::gui::CGameOptionsHolder m_gameOptions;
    std::list<Poker::CChatMessageInfo> m_history;
    Poker::gui::IPokerPanel* m_chat = nullptr;
    std::vector<Poker::scl::IButton*> m_clicked;
    // Texts of the test's own instead of the skin's; null for the skin's.
    Poker::CLocalizedStringBundle* m_strings = nullptr;

private:
    static Poker::gui::CTableSkinsManager* skins()
    {
        return Poker::gui::CClientTableSkinsManager::instance().getManager(0);
    }
    Poker::cdm::IClientSessionState* m_session;
    Poker::gui::CGameDataHelperBase* m_gameData;
};

} // namespace chathost
