/*
 * Starts a cash game from just the chosen family and money type, with everything else filled in by
 * fixed defaults per family. Pressing play either asks for a login and arranges a retry, or builds
 * a strategy, requests the table lists of the family's games and sends the play-now request.
 * EnableControls derives the button states from the services each time it runs, so it has to be
 * called again after anything that changes them.
 */
#include "forms/lobbygames/ccashgamessimplepanel.h"

#include "forms/formsappservices.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/lobbygames/icashgamesservices.h"
#include "gui/base/cresloader.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kCashButtonStyle = 11;

// setCashGamesType calls EnableControls and can do so before LoadSkin has given the buttons their
// windows; this test keeps such a call from touching them.
bool cashHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

CCashGamesSimplePanel::CCashGamesSimplePanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             std::function<void()> toggleSettings)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true), m_toggleSettings(std::move(toggleSettings)),
      m_btnPlay(scl::IButton::createInstance(0, this)), m_btnWatch(scl::IButton::createInstance(0, this)),
      m_btnSettings(scl::IButton::createInstance(0, this))
{
}

CCashGamesSimplePanel::~CCashGamesSimplePanel()
{
    // Runs while the button pointers are still valid, and names the class so that no virtual
    // dispatch is involved.
    CCashGamesSimplePanel::destroyWindow();
}

// Each known family's list begins with 0, followed by its game types. The strategy receives the
// whole list, while the table-list requests start at index 1 to pass over the 0. An unknown family
// gives an empty list.
std::vector<int32_t> CCashGamesSimplePanel::gameTypesOf(int cashGamesType)
{
    switch (cashGamesType)
    {
    case 'H':
        return {0, 'H'};
    case 'O':
        return {0, 'O', 'P', 'X', 'Y'};
    case 'I':
        return {0, 'N', 'F', 'I', 'M', 'L'};
    default:
        return {};
    }
}

int32_t CCashGamesSimplePanel::potTypeOf(int cashGamesType)
{
    switch (cashGamesType)
    {
    case 'H':
        return 'U';
    case 'O':
        return 'P';
    default:
        return 0;
    }
}

int32_t CCashGamesSimplePanel::buyInMultiplierOf(int cashGamesType)
{
    // Of the families only the Chinese-poker one is priced in units.
    return cashGamesType == 'I' ? 100 : 40;
}

gui::CResLoader& CCashGamesSimplePanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCashGamesSimplePanel::stringBundle() const
{
    return clientStrings();
}

void CCashGamesSimplePanel::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_btnPlay.get()), scl::WIN(m_btnWatch.get()), scl::WIN(m_btnSettings.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CCashGamesSimplePanel::InitDialog()
{
    startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); });
}

void CCashGamesSimplePanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, kPlayId, path + "/btn_play", kCashButtonStyle,
                      getText("dlg.cash-games-simple-panel.btn-play"), *m_btnPlay);
    loader.loadButton(this, kWatchId, path + "/btn_watch", kCashButtonStyle,
                      getText("dlg.cash-games-simple-panel.btn-watch"), *m_btnWatch);
    loader.loadButton(this, kSettingsId, path + "/btn_show_settings", kCashButtonStyle,
                      getText("dlg.cash-games-simple-panel.btn-show-settings"), *m_btnSettings);
}

void CCashGamesSimplePanel::setCashGamesType(int type)
{
    m_cashGamesType = type;
    EnableControls();
}

void CCashGamesSimplePanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    ICashGamesServices& services = cashGamesServices();
    const bool app = services.isAppServerConnected();
    const bool loggedIn = services.isLoggedIn();
    // Play needs a connection, a login, no play-now request in progress and room for another
    // table. With a maximum of 4, three open tables still allow it and four do not.
    if (cashHasWindow(scl::WIN(m_btnPlay.get())))
        scl::WIN(m_btnPlay.get())
            ->setEnabled(app && loggedIn && !services.hasPendingRequest(kPlayNowRequest) &&
                         services.countOpenTableDialogs() < services.maxTableDialogs());
    if (cashHasWindow(scl::WIN(m_btnWatch.get())))
        scl::WIN(m_btnWatch.get())->setEnabled(app);
    if (cashHasWindow(scl::WIN(m_btnSettings.get())))
        scl::WIN(m_btnSettings.get())->setEnabled(loggedIn);
}

void CCashGamesSimplePanel::playButtonClicked()
{
    ICashGamesServices& services = cashGamesServices();
    if (!services.isLoggedIn())
    {
        IFormsAppServices* app = formsAppServices();
        if (app != nullptr && app->showLoginDialog(this))
        {
            // The deferred action holds a raw pointer to this panel, so the guard decides whether
            // it may be used. With no window now, or the Qt object gone by then, the action does
            // nothing.
            QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
            setDeferredAction(
                [this, guard]
                {
                    // The retry starts from the top, so the login state, family and money type are
                    // read afresh rather than remembered from the first press.
                    if (!guard.isNull())
                        playButtonClicked();
                });
        }
        return;
    }
    const std::vector<int32_t> gameTypes = gameTypesOf(m_cashGamesType);
    const CStringUtf8 strategy =
        services.makePlayNowStrategy(m_moneyType, 0, 0, potTypeOf(m_cashGamesType), -1, -1, 1,
                                     buyInMultiplierOf(m_cashGamesType), gameTypes, "seated4-bankroll");
    // For 'H' the list is {0, 'H'}, giving one request; for 'O' it gives four. An empty list gives
    // none, as the index already starts past its end.
    for (size_t i = 1; i < gameTypes.size(); ++i)
        services.requestTablesList(gameTypes[i], static_cast<const cc::IQueuedNotificationSink*>(this));
    services.requestPlayNow(m_cashGamesType, '_', strategy);
    // Reads the states again now that the request has been sent, so that Play is disabled while
    // the services report it pending.
    EnableControls();
}

void CCashGamesSimplePanel::buttonClicked(scl::IButton* button)
{
    // Buttons are told apart by the ids given to them in LoadSkin. A null button yields -1 instead
    // of being dereferenced.
    switch (button != nullptr ? scl::WIN(button)->ctrlID() : -1)
    {
    case kPlayId:
        playButtonClicked();
        return;
    case kWatchId:
        showInformation(getText("dlg.cash-games-simple-panel.coming-soon"), "Kav Poker");
        return;
    case kSettingsId:
        // The callback comes from the constructor's caller and may be empty; calling an empty
        // std::function would throw.
        if (m_toggleSettings)
            m_toggleSettings();
        return;
    default:
        return;
    }
}

} // namespace Poker::forms
