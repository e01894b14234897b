/*
 * Builds a page whose two tabs show one of two child panels, and the watch panel, which turns the
 * service's prize table into one row of controls per level. The page's LoadSkin loads the tab
 * buttons, then both child panels, and ends with a simulated click on the play tab that settles
 * which panel is visible. The watch rows are thrown away and built anew on each skin load and on
 * ntReady; if the skin lacks a node for them, the panel is left without rows.
 */
#include "forms/lobbygames/cspinandgomainpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/lobbygames/ispinandgoservices.h"
#include "forms/lobbygames/panelplace.h"
#include "gui/base/cresloader.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_spinWatchLogger("Forms.SpinAndGoWatch");

constexpr unsigned kTabButtonStyle = 11;

// Accepts null, so a control that was never created can be passed as well as one without a window.
bool watchHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// --- the watch panel ---

CSpinAndGoWatchPanel::CSpinAndGoWatchPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true)
{
}

CSpinAndGoWatchPanel::~CSpinAndGoWatchPanel()
{
    // The call is qualified because virtual dispatch in a destructor stops at this class; it has
    // to run here, while the row controls still exist.
    CSpinAndGoWatchPanel::destroyWindow();
}

gui::CResLoader& CSpinAndGoWatchPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSpinAndGoWatchPanel::stringBundle() const
{
    return clientStrings();
}

void CSpinAndGoWatchPanel::destroyRows()
{
    // Windows go before the objects that own them, and rows and amounts are emptied together so
    // that an index keeps meaning the same level.
    for (const auto& row : m_rows)
        for (scl::IWindow* w :
             {scl::WIN(row->background.get()), scl::WIN(row->buyInCaption.get()), scl::WIN(row->buyIn.get()),
              scl::WIN(row->prizeCaption.get()), scl::WIN(row->prize.get()), scl::WIN(row->watch.get())})
            if (watchHasWindow(w))
                w->destroyWindow();
    m_rows.clear();
    m_buyIns.clear();
    m_entryFees.clear();
    m_maxPrizes.clear();
}

void CSpinAndGoWatchPanel::destroyWindow()
{
    destroyRows();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CSpinAndGoWatchPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    buildRows();
}

void CSpinAndGoWatchPanel::buildRows()
{
    // Starting from nothing keeps a repeated call from doubling the rows.
    destroyRows();
    const std::vector<CMiniConfig::SpinPrizeItem> table = spinAndGoServices().spinPrizeTable();
    const CStringUtf8 path = skinPath();
    const CStringUtf8 count = CStringUtf8::fromUInt64(table.size());
    gui::CResLoader& loader = resLoader();
    try
    {
        for (size_t i = 0; i < table.size(); ++i)
        {
            const CMiniConfig::SpinPrizeItem& item = table[i];
            const int64_t price = item.buyIn + item.entryFee;
            m_buyIns.push_back(item.buyIn);
            m_entryFees.push_back(item.entryFee);
            // The top prize counts the fee in: a buy-in of 95 with a fee of 5 and a multiplier of
            // 10 gives 100 * 10 = 1000.
            m_maxPrizes.push_back(price * static_cast<int64_t>(item.maxMultiplier));
            auto row = std::make_unique<CRow>();
            for (auto* s :
                 {&row->background, &row->buyInCaption, &row->buyIn, &row->prizeCaption, &row->prize})
                s->reset(scl::IStatic::createInstance(0, nullptr));
            row->watch.reset(scl::IButton::createInstance(0, this));
            // The reference stays good after the move, since the vector holds pointers and the row
            // itself stays put. The row is stored before its windows are loaded so that
            // destroyRows in the handler also reaches a half-loaded one.
            CRow& r = *row;
            m_rows.push_back(std::move(row));
            // The node names carry position and total: the first of three levels looks for nodes
            // ending in _1_out_of_3, so a skin needs a layout for each table size.
            const CStringUtf8 suffix = "_" + CStringUtf8::fromUInt64(i + 1) + "_out_of_" + count;
            loader.loadStatic(this, -1, path + "/st_checkbox_bg" + suffix, 0, CStringUtf8(), *r.background);
            loader.loadStatic(this, -1, path + "/st_buy_in_caption" + suffix, 0,
                              getText("dlg.spin-and-go-watch-panel.st-buy-in-caption"), *r.buyInCaption);
            loader.loadStatic(this, -1, path + "/st_buy_in" + suffix, 0,
                              utils::formatFunds(price, 'R', true, true, false), *r.buyIn);
            loader.loadStatic(this, -1, path + "/st_prize_caption" + suffix, 0,
                              getText("dlg.spin-and-go-watch-panel.st-prize-caption"), *r.prizeCaption);
            loader.loadStatic(this, -1, path + "/st_prize" + suffix, 0,
                              utils::formatFunds(m_maxPrizes.back(), 'R', true, true, false), *r.prize);
            loader.loadButton(this, kFirstWatchId + static_cast<int>(i), path + "/btn_watch" + suffix,
                              kTabButtonStyle, getText("dlg.spin-and-go-watch-panel.btn-watch"), *r.watch);
        }
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        LUM_LOG_WARN(s_spinWatchLogger, CStringUtf8("The spin-and-go watch rows for ") + count +
                                            " levels are not in the skin: " + CStringUtf8(e.what()));
        // One missing node drops the whole table, including the rows already loaded.
        destroyRows();
    }
}

void CSpinAndGoWatchPanel::buttonClicked(scl::IButton*)
{
    showInformation(getText("dlg.spin-and-go-watch-panel.coming-soon"), "Kav Poker");
}

void CSpinAndGoWatchPanel::queueNotification(const cdm::CNotification* notification)
{
    // Null when there is no window, which also keeps the notification from the base below.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    if (notification->kind() == cdm::CNotification::ntReady && isWindow())
        buildRows();
    if (!guard.isNull() && isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

// --- the main panel ---

CSpinAndGoMainPanel::CSpinAndGoMainPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true),
      m_btnPlay(scl::IButton::createInstance(0, this)), m_btnWatch(scl::IButton::createInstance(0, this)),
      m_buyInPanel(std::make_unique<CSpinAndGoPanel>(dataModel, pump, std::function<void()>())),
      m_watchPanel(std::make_unique<CSpinAndGoWatchPanel>(dataModel, pump))
{
}

CSpinAndGoMainPanel::~CSpinAndGoMainPanel()
{
    CSpinAndGoMainPanel::destroyWindow();
}

gui::CResLoader& CSpinAndGoMainPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSpinAndGoMainPanel::stringBundle() const
{
    return clientStrings();
}

void CSpinAndGoMainPanel::destroyWindow()
{
    // Child windows are closed before the page's own; the objects stay, so a later LoadSkin can
    // load into them again.
    for (scl::IWindow* w : {scl::WIN(m_buyInPanel.get()), scl::WIN(m_watchPanel.get()),
                            scl::WIN(m_btnPlay.get()), scl::WIN(m_btnWatch.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CSpinAndGoMainPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // The loader places the panel after its skin: at the host's node this once.
    m_placeOnce = true;
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, kPlayId, path + "/btn_play", kTabButtonStyle,
                      getText("dlg.spin-and-go-main-panel.btn-play"), *m_btnPlay);
    m_btnPlay->setCheckable(true);
    loader.loadButton(this, kWatchId, path + "/btn_watch", kTabButtonStyle,
                      getText("dlg.spin-and-go-main-panel.btn-watch"), *m_btnWatch);
    m_btnWatch->setCheckable(true);
    // Both panels need their windows before the placement below can read their rectangles.
    loader.loadControl(this, -1, 0, m_buyInPanel.get());
    loader.loadControl(this, -1, 0, m_watchPanel.get());
    // The buy-in panel's node places it in the main lobby; on the page it takes the watch panel's
    // place under the tabs.
    scl::IWindow* buyIn = scl::WIN(m_buyInPanel.get());
    scl::IWindow* watch = scl::WIN(m_watchPanel.get());
    if (watchHasWindow(buyIn) && watchHasWindow(watch))
    {
        // Only the corner is taken over: with the watch panel at (10, 60) and a buy-in panel of
        // 400 by 300, the latter ends at (10, 60), still 400 by 300.
        const scl::CPosition place = watch->windowRect();
        buyIn->setWindowRect(
            scl::CPosition(place.left(), place.top(), buyIn->windowRect().width, buyIn->windowRect().height));
    }
    // Goes through the same handler as a real click, so the checked tab and the visible panel
    // agree from the start.
    buttonClicked(m_btnPlay.get());
}

void CSpinAndGoMainPanel::buttonClicked(scl::IButton* button)
{
    const bool play = button == m_btnPlay.get();
    if (!play && button != m_btnWatch.get())
        return;
    // Both states are set on every click, so a second click on the current tab leaves it checked.
    m_btnPlay->setChecked(play);
    m_btnWatch->setChecked(!play);
    if (watchHasWindow(scl::WIN(m_buyInPanel.get())))
        scl::WIN(m_buyInPanel.get())->showWindow(play);
    if (watchHasWindow(scl::WIN(m_watchPanel.get())))
        scl::WIN(m_watchPanel.get())->showWindow(!play);
}

} // namespace Poker::forms

namespace Poker::forms
{

void CSpinAndGoMainPanel::setPosition(const scl::CPosition& pos)
{
    // The flag is used up by the first call after a skin load, whether or not a path is set, so
    // later moves by the host are taken as given.
    scl::CPosition placed = pos;
    if (m_placeOnce)
        placeAtNode(resLoader(), m_placePath, placed);
    m_placeOnce = false;
    gui::CWidgetPokerPanel::setPosition(placed);
}

} // namespace Poker::forms
