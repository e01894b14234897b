#pragma once
// What the lobby chat and the small lobby dialogs' tests share: the recording data model as the
// chat's services (its clock, chat list and sent lines), the player's options over a recording
// model, the lobby services recorded (and the block and login-message choices kept in those
// options), and helpers for the room's replies and lobby chat lines.

#include "hostwindow.h"
#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tempsettings.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "forms/lobbychat/ilobbydialogsservices.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/imodelservices.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lobbydialogstest
{

using lum::base::CStringUtf8;

inline std::string str(const CStringUtf8& text)
{
    return text.toStdString();
}

// Holds the session, the pump and the options without owning them, so all three must outlive this
// object.
class CRecordingLobbyServices : public Poker::forms::ILobbyDialogsServices
{
public:
    CRecordingLobbyServices(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                            Poker::cc::CAppGameOptions& options)
        : m_session(session), m_pump(pump), m_options(options)
    {
    }
    Poker::cdm::IClientSessionState* session() override { return m_session; }
    Poker::cc::CNotificationPump* pump() override { return m_pump; }
    void blockPlayerChat(uint32_t playerId) override
    {
        // The call is both recorded and carried out: blocking player 12 adds "block 12" to the
        // calls and sets the block in the options, so later reads of the options see it.
        calls.push_back("block " + std::to_string(playerId));
        m_options.setBlockPlayerChatMessages(playerId, true);
    }
    void openTable(uint32_t tableId) override { calls.push_back("table " + std::to_string(tableId)); }
    void openTournamentLobby(uint32_t id) override { calls.push_back("tournament " + std::to_string(id)); }
    void openChatOptions() override { calls.push_back("options"); }
    void openTransfer(const CStringUtf8& nick) override { calls.push_back("transfer " + str(nick)); }
    void searchPlayer(const CStringUtf8& nick, Poker::gui::IPokerDialog& owner) override
    {
        calls.push_back("search " + str(nick));
        // Keeps only the address, so a test can check which dialog asked; it must not be used once
        // that dialog is gone.
        searchOwner = &owner;
    }
    bool isLoginMessageShown() override { return m_options.isLoginMessageShown(); }
    void setLoginMessageShown(bool shown) override { m_options.setLoginMessageShown(shown); }
    void logout(const CStringUtf8& reason) override { calls.push_back("logout " + str(reason)); }

    // One list for the recorded actions, so their order relative to each other can be checked, not
    // just their presence.
    std::vector<std::string> calls;
    Poker::gui::IPokerDialog* searchOwner = nullptr;

private:
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    Poker::cc::CAppGameOptions& m_options;
};

class LobbyDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        // Noon is two minutes after the creation time that post() gives its lines, so the age of a
        // posted line is known.
        m_clock.setUtc("2026-03-05 12:00:00");
        Poker::utils::setClock(&m_clock);
        m_model.install();
        // The model and the services share one options object; a choice made through either is
        // seen by both.
        m_model.m_gameOptions = &m_options;
        m_model.m_playerId = kPlayerId;
        Poker::forms::setLobbyDialogsServices(&m_services);
    }
    void TearDown() override
    {
        // The services go first and the clock last, since the model was installed while the clock
        // was already in place.
        Poker::forms::setLobbyDialogsServices(nullptr);
        m_model.uninstall();
        Poker::utils::setClock(nullptr);
    }

    static CProtocol& protocol()
    {
        CProtocol& protocol = CProtocol::instance();
        // The protocol is a singleton that lives across tests, so the catalogue is registered only
        // when a probe for one type finds nothing.
        if (protocol.messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(protocol);
        return protocol;
    }
    // The room's reply of the type to the requester's lobby chat line.
    static std::unique_ptr<Poker::cdm::CNotification> chatReply(const void* requester, const char* replyType)
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        n->setMessage(protocol().createMessage(nullptr, protocol().messageType(replyType)->id()));
        // The original request travels as the second message, with table 0 marking the lobby, so a
        // receiver can tell which line the reply answers.
        auto request = protocol().createMessage(nullptr, protocol().messageType("Chat")->id());
        request->set<unsigned int>("tableId", 0);
        n->setSecondMessage(std::move(request));
        n->setRequester(requester);
        return n;
    }
    // A lobby chat line added to the log, and the data model's message about it.
    std::unique_ptr<Poker::cdm::CNotification> post(uint32_t authorId, const char* author, const char* text)
    {
        Poker::CChatMessageInfo m;
        m.m_authorId = authorId;
        m.m_author = author;
        m.m_message = text;
        m.m_creationTime = "2026-03-05 11:58:00";
        // The line is stored before the notification is built, and the notification carries only
        // the table id; a receiver has to take author and text from the log.
        m_model.m_lobbyChat.addMessage(m);
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntMessage);
        auto message = protocol().createMessage(nullptr, protocol().messageType("Chat")->id());
        message->set<unsigned int>("tableId", 0);
        n->setMessage(std::move(message));
        return n;
    }
    static void activate(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        // Showing and activating a window post events; they are run here so the window's state is
        // up to date when the caller goes on.
        QApplication::processEvents();
    }

    static constexpr uint32_t kPlayerId = 4821;

    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    // Declaration order matters from the clock down to here: each object takes references or
    // pointers to earlier ones, and destruction runs the other way, so the services go first.
    CRecordingLobbyServices m_services{&m_session, &m_pump, m_options};
};

} // namespace lobbydialogstest
