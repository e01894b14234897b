/*
 * Shows server connection states as text lines with one visible dot each. Loading the skin creates
 * the controls with empty texts; once the base initialisation succeeds, a refresh fills them from
 * the message forms services. Connection notifications run the same refresh again, which reads the
 * current states instead of taking them from the notification. One routine maps a state code to
 * text and dot for both servers, relying on the dots being stored as good, bad, unknown.
 */
#include "forms/messages/cconnectionstatedialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/messages/messageformsservices.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The position is the dot's index in showState, and the name is part of its skin path: index 1
// loads "/st_lobby_server_bad_state_image". Reordering the names would put the wrong picture on a
// state.
const char* const kConnectionDotNames[3] = {"good", "bad", "unknown"};

} // namespace

CConnectionStateDialog::CConnectionStateDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, bool showGameServer, int gameType)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_session(dataModel),
      m_showGameServer(showGameServer), m_gameType(gameType), m_btnOk(this, false, false)
{
}

CConnectionStateDialog::~CConnectionStateDialog()
{
    // In a destructor this call resolves to this class's own version, so the windows of the
    // controls go while the control members still exist.
    destroyWindow();
}

gui::CResLoader& CConnectionStateDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CConnectionStateDialog::stringBundle() const
{
    return clientStrings();
}

void CConnectionStateDialog::destroyWindow()
{
    // The window tests let this run twice, once on closing and again from the destructor. The
    // controls go before the dialog's own window.
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{&m_lobbyText, &m_gameText, &m_btnOk})
        if (control->isWindow())
            control->destroyWindow();
    for (int n = 0; n < 3; ++n)
        for (scl::IWindow* control :
             {static_cast<scl::IWindow*>(&m_lobbyDots[n]), static_cast<scl::IWindow*>(&m_gameDots[n])})
            if (control->isWindow())
                control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CConnectionStateDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.connection-state.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The texts are loaded empty here; refresh writes them once the dialog is initialised.
    loader.loadStatic(this, -1, path + "/st_lobby_server_state_text", 0, CStringUtf8(), m_lobbyText);
    loader.loadStatic(this, -1, path + "/st_game_server_state_text", 0, CStringUtf8(), m_gameText);
    for (int n = 0; n < 3; ++n)
    {
        loader.loadStatic(this, -1, path + "/st_lobby_server_" + kConnectionDotNames[n] + "_state_image", 0,
                          CStringUtf8(), m_lobbyDots[n]);
        loader.loadStatic(this, -1, path + "/st_game_server_" + kConnectionDotNames[n] + "_state_image", 0,
                          CStringUtf8(), m_gameDots[n]);
    }
    loader.loadButton(this, 1, path + "/btn-ok", 3, getText("common-string.button.ok"), m_btnOk);
}

void CConnectionStateDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The exception's text is used as a string id and looked up in the bundle. The form then
        // closes, and refresh is skipped because the controls may not have been loaded.
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
        return;
    }
    refresh();
}

// Expects dots to point at three statics. Code 4, for example, writes the label followed by the
// connected text, shows dot 0 and hides dots 1 and 2.
void CConnectionStateDialog::showState(int32_t code, const CStringUtf8& label, scl::CWidgetStatic& text,
                                       scl::CWidgetStatic* dots)
{
    const char* textId = nullptr;
    int shown = -1;
    switch (code)
    {
    // Inactive and connecting both use the unknown dot; only the text tells them apart.
    case 0:
        textId = "common-string.connection-state.inactive";
        shown = 2;
        break;
    case 3:
        textId = "common-string.connection-state.connecting";
        shown = 2;
        break;
    case 4:
        textId = "common-string.connection-state.connected";
        shown = 0;
        break;
    case 1:
    case 5:
    case 6:
        textId = "common-string.connection-state.disconnected";
        shown = 1;
        break;
    default:
        // Codes the dialog does not know leave the line as it is.
        return;
    }
    if (text.isWindow())
        text.setText(label + getText(textId));
    // Going through all three also hides the dot of the previous state.
    for (int n = 0; n < 3; ++n)
        if (dots[n].isWindow())
            dots[n].showWindow(n == shown);
}

void CConnectionStateDialog::refresh()
{
    // Notifications can arrive while there is no window, and then there is nothing to update.
    if (!isWindow())
        return;
    IMessageFormsServices& services = IMessageFormsServices::of(m_session);
    const CStringUtf8 lobbyLabel = getText("common-string.lobbyserver") + " ";
    const CStringUtf8 gameLabel = getText("common-string.gameserver") + " ";
    showState(services.lobbyConnectionState(), lobbyLabel, m_lobbyText, m_lobbyDots);
    if (m_showGameServer && services.hasAppServerConnection())
    {
        // An earlier refresh may have hidden this line, so it is shown again before its state is
        // written.
        m_gameText.showWindow(true);
        showState(services.appServerConnectionState(), gameLabel, m_gameText, m_gameDots);
        return;
    }
    // Without a game connection to report, the line and its dots are hidden. The text is still set
    // to inactive, so gameText() does not keep a stale state.
    m_gameText.showWindow(false);
    for (scl::CWidgetStatic& dot : m_gameDots)
        dot.showWindow(false);
    m_gameText.setText(gameLabel + getText("common-string.connection-state.inactive"));
}

void CConnectionStateDialog::queueNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntConnecting:
    case cdm::CNotification::ntConnected:
    case cdm::CNotification::ntDisconnected:
    case cdm::CNotification::ntReady:
        refresh();
        break;
    default:
        break;
    }
    // The refresh above checks for the window itself; the base class gets the notification only
    // while the window exists.
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
