/*
 * Shows the room's table, player and country counts for one game family and money type, above two
 * interchangeable settings panels of which one is visible at a time. The setters store the new
 * value, pass it to both child panels so that the hidden one stays in step, and then refresh the
 * counts. Lobby notifications refresh or blank the same counts. Controls exist from construction
 * but get their windows in LoadSkin, so code that can run earlier checks for a window first.
 */
#include "forms/lobbygames/ccashgamesmainpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/lobbygames/icashgamesservices.h"
#include "forms/lobbygames/panelplace.h"
#include "gui/base/cresloader.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// A control object can exist without a window: a setter called before LoadSkin reaches the value
// buttons in that state. Callers use this test to skip them.
bool mainHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

CCashGamesMainPanel::CCashGamesMainPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true)
{
    for (auto* s : {&m_stStatistics, &m_stTables, &m_stPlayers, &m_stCountries})
        s->reset(scl::IStatic::createInstance(0, nullptr));
    for (auto* b : {&m_btnTables, &m_btnPlayers, &m_btnCountries})
        b->reset(scl::IButton::createInstance(0, this));
    // Both children call back into this panel through a captured raw pointer; they are its own
    // members, so neither is kept alive by it after the panel is gone.
    m_fullPanel = std::make_unique<CCashGamesFullPanel>(dataModel, pump, [this] { toggleSettings(); });
    m_simplePanel = std::make_unique<CCashGamesSimplePanel>(dataModel, pump, [this] { toggleSettings(); });
}

CCashGamesMainPanel::~CCashGamesMainPanel()
{
    // The qualified call avoids virtual dispatch during destruction. It has to run here, while the
    // control pointers that destroyWindow dereferences are still set.
    CCashGamesMainPanel::destroyWindow();
}

int CCashGamesMainPanel::detailTypeOf(int cashGamesType)
{
    switch (cashGamesType)
    {
    case 'H':
        return 1;
    case 'O':
        return 2;
    case 'I':
        return 3;
    case 'S':
        return 4;
    default:
        return 0;
    }
}

gui::CResLoader& CCashGamesMainPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCashGamesMainPanel::stringBundle() const
{
    return clientStrings();
}

void CCashGamesMainPanel::destroyWindow()
{
    // The child panels' windows go first, then the controls, then the panel's own. Each isWindow
    // test lets the method run again from the destructor after an explicit call.
    for (scl::IWindow* w : {scl::WIN(m_fullPanel.get()), scl::WIN(m_simplePanel.get())})
        if (w->isWindow())
            w->destroyWindow();
    for (scl::IWindow* w :
         {scl::WIN(m_stStatistics.get()), scl::WIN(m_stTables.get()), scl::WIN(m_stPlayers.get()),
          scl::WIN(m_stCountries.get()), scl::WIN(m_btnTables.get()), scl::WIN(m_btnPlayers.get()),
          scl::WIN(m_btnCountries.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CCashGamesMainPanel::InitDialog()
{
    startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); });
}

void CCashGamesMainPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // The loader places the panel after its skin: at the host's node this once.
    m_placeOnce = true;
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st_statistics", 0,
                      getText("dlg.cash-games-main-panel.st-statistics"), *m_stStatistics);
    loader.loadStatic(this, -1, path + "/st_tables_caption", 0,
                      getText("dlg.cash-games-main-panel.st-tables-caption"), *m_stTables);
    loader.loadStatic(this, -1, path + "/st_players_caption", 0,
                      getText("dlg.cash-games-main-panel.st-players-caption"), *m_stPlayers);
    loader.loadStatic(this, -1, path + "/st_countries_caption", 0,
                      getText("dlg.cash-games-main-panel.st-countries-caption"), *m_stCountries);
    loader.loadButton(this, -1, path + "/btn_tables", 0, CStringUtf8(), *m_btnTables);
    loader.loadButton(this, -1, path + "/btn_players", 0, CStringUtf8(), *m_btnPlayers);
    loader.loadButton(this, -1, path + "/btn_countries", 0, CStringUtf8(), *m_btnCountries);
    loader.loadControl(this, -1, 0, m_fullPanel.get());
    loader.loadControl(this, -1, 0, m_simplePanel.get());
    // Exactly one child starts visible. toggleSettings reads only the simple panel's state and
    // sets both from it, so it relies on this pairing.
    scl::WIN(m_fullPanel.get())->showWindow(false);
    scl::WIN(m_simplePanel.get())->showWindow(true);
    // Values set before this point had no button windows to show them, so the counts are filled in
    // again now.
    updateStatistics();
}

void CCashGamesMainPanel::setCashGamesType(int type)
{
    m_cashGamesType = type;
    m_fullPanel->setCashGamesType(type);
    m_simplePanel->setCashGamesType(type);
    updateStatistics();
}

void CCashGamesMainPanel::setMoneyType(int32_t type)
{
    m_moneyType = type;
    m_fullPanel->setMoneyType(type);
    m_simplePanel->setMoneyType(type);
    updateStatistics();
}

void CCashGamesMainPanel::toggleSettings()
{
    scl::IWindow* simple = scl::WIN(m_simplePanel.get());
    scl::IWindow* full = scl::WIN(m_fullPanel.get());
    // Without both windows nothing changes, which avoids hiding one panel while the other cannot
    // appear.
    if (!mainHasWindow(simple) || !mainHasWindow(full))
        return;
    // The state is read once, before either panel changes. With the simple panel visible this is
    // true, so the full one is shown and the simple one hidden; the next call reverses that.
    const bool simpleShown = !simple->isHidden();
    full->showWindow(simpleShown);
    simple->showWindow(!simpleShown);
}

void CCashGamesMainPanel::clearStatistics()
{
    for (scl::IWindow* w :
         {scl::WIN(m_btnTables.get()), scl::WIN(m_btnPlayers.get()), scl::WIN(m_btnCountries.get())})
        if (mainHasWindow(w))
            w->setText(CStringUtf8());
}

void CCashGamesMainPanel::updateStatistics()
{
    ICashGamesServices& services = cashGamesServices();
    if (!services.isReady())
    {
        clearStatistics();
        return;
    }
    const int detailType = detailTypeOf(m_cashGamesType);
    const Poker::CLobbyStatDetail* shown = nullptr;
    // This local vector must outlive the pointer kept in shown, which refers to one of its
    // elements until the values are copied out below.
    const std::vector<Poker::CLobbyStatDetail> details = services.lobbyStatDetails();
    // The last match wins.
    for (const Poker::CLobbyStatDetail& detail : details)
        if (detailType != 0 && detail.m_dt == detailType && detail.m_mt == m_moneyType)
            shown = &detail;
    if (shown == nullptr)
        return;
    const struct
    {
        scl::IButton* button;
        uint32_t value;
    } values[] = {{m_btnTables.get(), shown->m_n_tables},
                  {m_btnPlayers.get(), shown->m_n_players},
                  {m_btnCountries.get(), shown->m_n_countries}};
    for (const auto& v : values)
        if (mainHasWindow(scl::WIN(v.button)))
            scl::WIN(v.button)->setText(CStringUtf8::fromUInt32(v.value));
}

void CCashGamesMainPanel::queueNotification(const cdm::CNotification* notification)
{
    // Tracks the panel's Qt object across the handling below. If it is destroyed meanwhile, or
    // there was no window to begin with, the guard is null and the base class is not called.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    switch (notification->kind())
    {
    case cdm::CNotification::ntTablesListUpdated:
        if (notification->getIntParam() != 0)
            updateStatistics();
        break;
    case cdm::CNotification::ntLobbyStateUpdated:
        updateStatistics();
        break;
    case cdm::CNotification::ntDisconnected:
        if (notification->getTag() == "lobby")
            clearStatistics();
        break;
    default:
        break;
    }
    if (!guard.isNull() && isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms

namespace Poker::forms
{

void CCashGamesMainPanel::setPosition(const scl::CPosition& pos)
{
    scl::CPosition placed = pos;
    // Only the first call after LoadSkin looks up the node; the flag is then cleared, so later
    // calls apply the position they are given.
    if (m_placeOnce)
        placeAtNode(resLoader(), m_placePath, placed);
    m_placeOnce = false;
    gui::CWidgetPokerPanel::setPosition(placed);
}

} // namespace Poker::forms
