#include "forms/lobbychat/clobbychatdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/formskin.h"
#include "forms/lobbychat/ilobbydialogsservices.h"
#include "gui/base/cresloader.h"
#include "scl/ui/imenuitem.h"
#include "serializer/cmessage.h"
#include "utils/ichatservices.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QString>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_lobbyChatLogger("Forms.LobbyChat");
CLobbyChatDialog* s_lobbyChat = nullptr;

constexpr int kLobbyChatHeldModifiers = 0x1E000000; // Shift, Control, Alt, Meta
constexpr int kLobbyChatKeypadModifier = 0x20000000;
constexpr int kLobbyChatKeyReturn = 0x01000004;
constexpr int kLobbyChatKeyEnter = 0x01000005;
constexpr int kLobbyChatKeyEscape = 0x01000000;
constexpr unsigned kLobbyChatButtonFlags = 3;
constexpr unsigned kLobbyChatCloseButtonFlags = 67;

// The decimal id after the prefix; false for anything else (empty, signs, letters, overflow).
bool lobbyChatLinkId(const CStringUtf8& link, size_t prefixLength, uint32_t& id)
{
    const std::string digits = link.toStdString().substr(prefixLength);
    if (digits.empty() || digits.size() > 10)
        return false;
    uint64_t value = 0;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return false;
    id = static_cast<uint32_t>(value);
    return true;
}

bool lobbyChatLinkStarts(const CStringUtf8& text, const char* prefix)
{
    return text.toStdString().rfind(prefix, 0) == 0;
}

} // namespace

CLobbyChatDialog::CLobbyChatDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   int formTag, const CStringUtf8& skinPath)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false), m_formTag(formTag), m_skinPath(skinPath),
      m_btnSend(this, false, false), m_btnOptions(this, false, false), m_btnClose(this, false, false),
      m_chatWindow(this), m_chatEdit(this), m_chatProcessor(this, &m_chatWindow)
{
    // Kept for the whole run: a closed window is made again by the next open.
    m_deleteOnClose = false;
}

CLobbyChatDialog::~CLobbyChatDialog()
{
    CLobbyChatDialog::destroyWindow();
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->forgetLobbyChat(this);
    if (s_lobbyChat == this)
        s_lobbyChat = nullptr;
}

CLobbyChatDialog* CLobbyChatDialog::open(int formTag)
{
    if (s_lobbyChat == nullptr)
    {
        ILobbyDialogsServices& services = lobbyDialogsServices();
        s_lobbyChat = new CLobbyChatDialog(services.session(), services.pump(), formTag, CStringUtf8());
    }
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->showLobbyChat(s_lobbyChat);
    else
    {
        if (!s_lobbyChat->isWindow())
            s_lobbyChat->createWindow();
        if (s_lobbyChat->isWindow())
            s_lobbyChat->bringToFront();
    }
    return s_lobbyChat;
}

CLobbyChatDialog* CLobbyChatDialog::instance()
{
    return s_lobbyChat;
}

void CLobbyChatDialog::destroyInstance()
{
    delete s_lobbyChat;
}

void CLobbyChatDialog::createWindow()
{
    if (!isWindow())
        createTopLevelForm(nullptr);
}

bool CLobbyChatDialog::isShown() const
{
    return isWindow() && isVisible();
}

CStringUtf8 CLobbyChatDialog::skinPath() const
{
    if (!m_skinPath.empty())
        return m_skinPath;
    const CStringUtf8 path("/lobbychat");
    if (m_formTag == 1 && resLoader().hasNode(path + "_vertical"))
        return path + "_vertical";
    return path;
}

gui::CResLoader& CLobbyChatDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CLobbyChatDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CLobbyChatDialog::captionText() const
{
    return getText("dlg.lobby-chat.title");
}

void CLobbyChatDialog::destroyWindow()
{
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{
             &m_lblCaption, &m_btnSend, &m_btnOptions, &m_btnClose, &m_chatWindow, &m_chatEdit})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CLobbyChatDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    const CStringUtf8 title = getText("dlg.lobby-chat.title");
    setText(title);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (checkControlNode("/lblcaption", &m_lblCaption))
        loader.loadStatic(this, -1, path + "/lblcaption", 0, title, m_lblCaption);
    loader.loadButton(this, kSendId, path + "/btnsend", kLobbyChatButtonFlags,
                      getText("dlg.lobby-chat.btn-send"), m_btnSend);
    if (checkControlNode("/btnoptions", &m_btnOptions))
        loader.loadButton(this, kOptionsId, path + "/btnoptions", kLobbyChatButtonFlags,
                          getText("dlg.lobby-chat.btn-options"), m_btnOptions);
    if (checkControlNode("/btnclose", &m_btnClose))
        loader.loadButton(this, kCloseId, path + "/btnclose", kLobbyChatCloseButtonFlags, CStringUtf8(),
                          m_btnClose);
    loader.loadRichEdit(this, kInputId, path + "/chatedit", 0, m_chatEdit);
    loader.loadRichEdit(this, kViewId, path + "/chatwindow", 0, m_chatWindow, {"player", "admin", "system"});

    m_chatEdit.setVerticalScrollBarPolicy(0);
    const utils::IChatServices* chat = utils::chatServices();
    m_chatEdit.setMaxTextLength(chat != nullptr ? chat->maxChatStringLength() : 127);
    m_chatWindow.setReadOnly(true);
    m_chatWindow.setDocumentMargin(0);
    m_chatWindow.setCustomContextMenu(true);

    if (!m_contextMenu)
    {
        m_contextMenu.reset(scl::IMenu::createInstance(subsystem(), false));
        m_contextMenu->setEventProcessor(this);
    }
    scl::IMenu& menu = *m_contextMenu;
    menu.clear();
    const int kind = subsystem();
    const auto item = [this, kind, &menu](const char* textId, int command) {
        menu.appendItem(scl::IMenuItem::createInstance(kind, getText(textId), command, CStringUtf8(), false));
    };
    item("dlg.lobby-chat.menu.copy-text", kCopyCommand);
    menu.addSeparator();
    item("dlg.lobby-chat.menu.block-player", kBlockCommand);
    item("dlg.lobby-chat.menu.search-player", kSearchCommand);
    item("dlg.lobby-chat.menu.transfer-to-player", kTransferCommand);
    CustomizeMenuBar(menu);

    m_chatProcessor.loadColumns(loader, path + "/chatwindow/columns");
}

void CLobbyChatDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        if (!isWindow())
            return;
        m_chatEdit.setFocus();
        m_chatProcessor.init();
        utils::IChatServices* chat = utils::chatServices();
        if (chat != nullptr && isShown())
            chat->resetUnreadLobbyChatCount();
        postCall([this] { m_chatWindow.scrollToEnd(); }, true);
        startEnableTimerIfPaused();
        if (chat != nullptr && chat->gameOptions() != nullptr && !isAttached())
            attachTo(*chat->gameOptions(), placementKey().toStdString());
    }
    catch (const std::exception& e)
    {
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
    }
}

void CLobbyChatDialog::ReloadSkin(bool updateScale)
{
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
    if (!m_chatWindow.isWindow())
        return;
    m_chatWindow.saveScrollPosition();
    m_chatProcessor.refreshView();
    m_chatWindow.restoreScrollPosition();
}

void CLobbyChatDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    const bool allowed = m_chatProcessor.isChatAllowed();
    for (scl::IWindow* control : std::initializer_list<scl::IWindow*>{&m_chatEdit, &m_btnSend, &m_btnOptions})
        if (control->isWindow())
            control->setEnabled(allowed);
    if (m_btnClose.isWindow())
    {
        m_btnClose.setText(m_closeButtonText);
        m_btnClose.showWindow(!m_closeButtonText.empty());
    }
}

bool CLobbyChatDialog::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    if (gui::CWidgetPokerDialog::handleKey(key, modifiers, text))
        return true;
    if ((modifiers & kLobbyChatHeldModifiers) != 0 || !m_chatEdit.isWindow())
        return false;
    if (key == kLobbyChatKeyEscape)
    {
        // The chat closes as its close button closes it.
        closeDialog(kCloseResult);
        return true;
    }
    const QString typed = QString::fromUtf8(text.c_str(), int(text.size()));
    if (!typed.isEmpty() && typed.at(0).isLetter() && !m_chatEdit.hasFocus() && m_chatEdit.isEnabled())
    {
        m_chatEdit.appendFormattedText(text);
        m_chatEdit.setFocus();
        return true;
    }
    if ((key == kLobbyChatKeyReturn ||
         (key == kLobbyChatKeyEnter && (modifiers & kLobbyChatKeypadModifier) != 0)) &&
        m_chatEdit.hasFocus())
    {
        sendClicked();
        return true;
    }
    return false;
}

void CLobbyChatDialog::buttonClicked(scl::IButton* button)
{
    switch (button != nullptr ? scl::WIN(button)->ctrlID() : -1)
    {
    case kCloseId:
        closeDialog(kCloseResult);
        return;
    case kOptionsId:
        lobbyDialogsServices().openChatOptions();
        return;
    case kSendId:
        sendClicked();
        return;
    default:
        return;
    }
}

void CLobbyChatDialog::sendClicked()
{
    if (m_chatProcessor.isChatAllowed() && m_chatEdit.isWindow())
    {
        m_chatProcessor.sendChatMessage(m_chatEdit.textWithImageNames());
        EnableControls();
        if (m_chatWindow.isWindow())
            m_chatWindow.scrollToEnd();
    }
    startEnableTimerIfPaused();
}

void CLobbyChatDialog::startEnableTimerIfPaused()
{
    const utils::IChatServices* chat = utils::chatServices();
    if (chat == nullptr || chat->lobbyChatFloodGuardAllows() || !isWindow())
        return;
    setTimer(kEnableTimerId, chat->lobbyChatSecondsUntilSendAllowed() * 1000 + 1000, false);
}

void CLobbyChatDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kEnableTimerId)
        EnableControls();
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

bool CLobbyChatDialog::richEditAnchorClicked(scl::IRichEdit* sender, const CStringUtf8& link)
{
    if (sender != &m_chatWindow)
        return false;
    uint32_t id = 0;
    if (lobbyChatLinkStarts(link, "/table/"))
    {
        if (lobbyChatLinkId(link, 7, id))
            lobbyDialogsServices().openTable(id);
        else
            s_lobbyChatLogger.log(lum::base::logging::LevelWarn,
                                  CStringUtf8("Lobby chat link ignored: ") + link);
        return true;
    }
    if (lobbyChatLinkStarts(link, "/tournament/"))
    {
        if (lobbyChatLinkId(link, 12, id))
            lobbyDialogsServices().openTournamentLobby(id);
        else
            s_lobbyChatLogger.log(lum::base::logging::LevelWarn,
                                  CStringUtf8("Lobby chat link ignored: ") + link);
        return true;
    }
    return false;
}

void CLobbyChatDialog::richEditContextMenuRequested(scl::IRichEdit* sender, const scl::CPoint& global,
                                                    const scl::CPoint& local)
{
    if (sender != &m_chatWindow)
        return;
    openMessageMenu(global, m_chatWindow.tableRowAt(local));
}

bool CLobbyChatDialog::openMessageMenu(const scl::CPoint& global, int row)
{
    m_selectedMessage = m_chatProcessor.rowMessageIndex(row);
    Poker::CChatMessageInfo message;
    if (!m_contextMenu || !readSelected(message))
    {
        m_selectedMessage = -1;
        return false;
    }
    const utils::IChatServices* chat = utils::chatServices();
    const bool loggedIn = chat != nullptr && chat->isLoggedIn();
    const bool own = chat != nullptr && message.m_authorId == chat->loggedInPlayerId();
    m_contextMenu->setItemEnabled(kCopyCommand, true);
    m_contextMenu->setItemEnabled(kBlockCommand, loggedIn && !own);
    if (scl::IMenuItem* block = m_contextMenu->findItem(kBlockCommand))
        block->setText(
            lum::base::formatPlaceholders(getText("dlg.lobby-chat.menu.block-player"), message.m_author));
    m_contextMenu->setItemEnabled(kSearchCommand, loggedIn);
    m_contextMenu->setItemEnabled(kTransferCommand, loggedIn);
    m_contextMenu->popup(global);
    return true;
}

bool CLobbyChatDialog::readSelected(Poker::CChatMessageInfo& message) const
{
    const utils::IChatServices* chat = utils::chatServices();
    if (m_selectedMessage < 0 || chat == nullptr)
        return false;
    const std::vector<Poker::CChatMessageInfo> messages =
        chat->lobbyChatMessagesFrom(static_cast<size_t>(m_selectedMessage));
    if (messages.empty())
        return false;
    message = messages.front();
    return true;
}

void CLobbyChatDialog::menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* /*item*/, int commandId)
{
    if (menu != m_contextMenu.get())
        return;
    Poker::CChatMessageInfo message;
    const bool selected = readSelected(message);
    m_selectedMessage = -1;
    if (!selected)
        return;
    ILobbyDialogsServices& services = lobbyDialogsServices();
    switch (commandId)
    {
    case kCopyCommand:
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(QString::fromUtf8(message.m_message.c_str(), int(message.m_message.size())));
        return;
    case kBlockCommand:
        services.blockPlayerChat(message.m_authorId);
        return;
    case kSearchCommand:
        services.searchPlayer(message.m_author, *this);
        return;
    case kTransferCommand:
        services.openTransfer(message.m_author);
        return;
    default:
        return;
    }
}

void CLobbyChatDialog::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    const Poker::CMessage* message = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    const void* self = static_cast<const gui::IPokerDialog*>(this);
    if (notification->kind() == cdm::CNotification::ntResponse && request != nullptr &&
        request->type().name() == "Chat" && notification->requester() == self &&
        request->get<unsigned int>("tableId") == 0)
    {
        if (message != nullptr && message->type().name() == "Result" && m_chatEdit.isWindow())
            m_chatEdit.clearText();
        EnableControls();
        if (m_chatEdit.isWindow() && m_chatEdit.isEnabled() && !m_chatEdit.hasFocus())
            m_chatEdit.setFocus();
    }
    else if (notification->kind() == cdm::CNotification::ntMessage && message != nullptr &&
             message->type().name() == "Chat" && message->get<unsigned int>("tableId") == 0 &&
             m_chatWindow.isWindow())
    {
        if (m_chatWindow.isScrolledToEnd())
        {
            m_chatProcessor.updateMessages();
            m_chatWindow.scrollToEnd();
        }
        else
        {
            m_chatWindow.saveScrollPosition();
            m_chatProcessor.updateMessages();
            m_chatWindow.restoreScrollPosition();
        }
    }
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

void CLobbyChatDialog::applyTextStyle()
{
    if (!m_chatWindow.isWindow())
        return;
    m_chatWindow.saveScrollPosition();
    m_chatProcessor.applyChatFont();
    m_chatProcessor.refreshView();
    m_chatWindow.restoreScrollPosition();
}

void CLobbyChatDialog::setDisableDealerChatMessages(bool /*value*/)
{
    applyTextStyle();
}

} // namespace Poker::forms
