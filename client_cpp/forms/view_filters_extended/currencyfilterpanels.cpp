/*
 * Lets the user pick the currency of a table or tournament filter in two ways: a row of push
 * buttons and a pop-up list of check rows. Both write the money type into the filter and save it;
 * the row then calls the host's callback, while the list closes itself. Money types are character
 * codes, with '_' for all currencies. The row is rebuilt when the currencies are updated, and the
 * list takes its rows from the money types found in the lobby's stores. Two templates join this
 * logic to a back end's panel, which the logic reaches through panelDialog().
 */
#include "forms/view_filters_extended/currencyfilterpanels.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/cardutils.h"
#include "lum/logging/clogger.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/formservices.h"
#include "utils/lobbydatasources.h"
#include "utils/ttfilter.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_currencyLogger("Forms.CurrencyFilter");

} // namespace

// The name from the form services comes first; if that is empty, the converter's text for the
// money type is used.
CStringUtf8 currencyNameOf(int moneyType)
{
    const CStringUtf8 name = utils::formServices().currencyName(moneyType);
    return name.empty() ? moneyTypeConverter().findByValue(moneyType).text : name;
}

// ---- the row

CCurrencyFilterPanel::CCurrencyFilterPanel(int subsystem, IFilterPanel::FilterChanged onFilterChanged,
                                           CStringUtf8 parentSkinPath)
    : m_onFilterChanged(std::move(onFilterChanged)), m_parentSkinPath(std::move(parentSkinPath)),
      m_subsystem(subsystem)
{
}

// Takes down no windows itself: that is done by destroyButtons() in the derived class's
// destructor, while the panel still has its window base.
CCurrencyFilterPanel::~CCurrencyFilterPanel() = default;

// The row's skin is nested in that of its parent: a parent path "/a" gives
// "/a/currency_filter_panel".
CStringUtf8 CCurrencyFilterPanel::rowSkinPath() const
{
    return m_parentSkinPath + "/currency_filter_panel";
}

// Reads back the one-character tag set in createCurrencyButtons(): the tag "R" gives 'R'. A null
// button or an empty tag counts as '_', all currencies. The cast to unsigned char keeps a byte
// above 127 from becoming a negative number.
int CCurrencyFilterPanel::moneyTypeOf(const scl::IButton* button)
{
    if (!button)
        return '_';
    const CStringUtf8 tag = scl::WIN(button)->ctrlTag();
    return tag.empty() ? '_' : static_cast<unsigned char>(tag.c_str()[0]);
}

void CCurrencyFilterPanel::destroyButtons()
{
    // The group holds plain pointers to the buttons, so it is emptied before they are deleted.
    m_buttonsGroup.clear();
    while (!m_currencyButtons.empty())
    {
        // The window goes before pop_back() deletes the button object that it belongs to.
        if (windowExists(scl::WIN(m_currencyButtons.back().get())))
            scl::WIN(m_currencyButtons.back().get())->destroyWindow();
        m_currencyButtons.pop_back();
    }
}

// Only shows the filter's choice: the filter is not changed and the host is not called. Returns
// false for a null filter or when no button carries its money type, and leaves the pushed button
// as it was.
bool CCurrencyFilterPanel::pushButtonOf(const utils::TTFilter* filter)
{
    if (!filter)
        return false;
    for (size_t i = 0; i < m_currencyButtons.size(); ++i)
        if (moneyTypeOf(m_currencyButtons[i].get()) == filter->m_moneyType)
        {
            // The index fits both containers because each button is added to the group and to
            // m_currencyButtons in the same order.
            m_buttonsGroup.pushByIdx(static_cast<unsigned>(i));
            return true;
        }
    return false;
}

// Builds the row anew, with a button for each money type that the skin has a node for; 'T' and 'P'
// are left out. A rebuild outside a skin load passes true, so that the loader's scale is set for
// it.
void CCurrencyFilterPanel::createCurrencyButtons(bool rebuild)
{
    gui::IPokerDialog& dialog = panelDialog();
    gui::CResLoader& loader = dialog.resLoader();
    // The scale is reset at the end only if it was set here, so a scale that was already in force
    // is left alone.
    const bool scaleHere = rebuild && !loader.isScaled();
    if (scaleHere)
        dialog.updateResLoaderScale();
    try
    {
        destroyButtons();
        scl::IWindow* self = dialog.dialogWindow();
        const CStringUtf8 row = rowSkinPath();
        for (const int moneyType : Poker::allMoneyTypes())
        {
            if (moneyType == 'T' || moneyType == 'P')
                continue;
            const uint32_t flags = utils::formServices().currencyFlags(moneyType);
            // This one-character text serves twice: it selects the node in the skin path and
            // becomes the tag that moneyTypeOf() reads.
            const CStringUtf8 type(std::string(1, static_cast<char>(moneyType)).c_str());
            CStringUtf8 path;
            // 'R' takes the separate real-money node if the currency has the real-money flag and
            // the skin has that node. Otherwise it is looked up like the rest, where 'R' gives the
            // row's path followed by "/btn_currency/money[type=R]/btn-money".
            if (moneyType == 'R' && (flags & CCurrencyInfo::flagRealMoneyType) != 0 &&
                loader.hasNode(row + "/btn_real_money"))
                path = row + "/btn_real_money";
            else if (loader.hasNode(row + "/btn_currency/money[type=" + type + "]"))
                path = row + "/btn_currency/money[type=" + type + "]/btn-money";
            // The second test is needed because a money node may exist without a btn-money inside
            // it.
            if (path.empty() || !loader.hasNode(path))
                continue;
            CStringUtf8 text = utils::formServices().currencyName(moneyType);
            const CStringUtf8 fallback = "dlg.tables-filter-panel.btn-currency-" + type;
            // The skin's text stands in when the services have no name. Without either, the button
            // is loaded with an empty text.
            if (text.empty() && dialog.hasText(fallback))
                text = dialog.getText(fallback);
            // The button for all currencies takes its own text, whatever was found above.
            if (moneyType == '_')
                text = dialog.getText("dlg.tables-view-filter.currency-filter-all");
            std::unique_ptr<scl::IButton> button(scl::IButton::createInstance(m_subsystem, this));
            // Skipped types use up no id, so the ids have no gaps: the third button made gets
            // kFirstButtonId + 2.
            const int id = kFirstButtonId + static_cast<int>(m_currencyButtons.size());
            loader.loadButton(self, id, path, scl::kButtonHotImage, text, *button);
            scl::WIN(button.get())->setCtrlTag(type);
            // The group gets the plain pointer before the next line moves the ownership into
            // m_currencyButtons.
            m_buttonsGroup.add({button.get()});
            m_currencyButtons.push_back(std::move(button));
        }
        // The old pushed button is gone with the old group, so the choice of a bound filter is
        // shown again on the new buttons. A null filter is passed over.
        pushButtonOf(m_tablesFilter);
        pushButtonOf(m_tournamentsFilter);
    }
    catch (...)
    {
        // The scale is put back on failure too, and the exception then goes on to the caller.
        if (scaleHere)
            loader.resetScaling();
        throw;
    }
    if (scaleHere)
        loader.resetScaling();
}

// Before the buttons exist only the pointer is kept, and createCurrencyButtons() shows the choice
// later. If no button fits the filter's money type, the first button is applied. That is more than
// display: unless this button is already pushed, a filter is changed and saved and the host is
// called.
void CCurrencyFilterPanel::setTablesFilter(utils::TTFilter* filter)
{
    m_tablesFilter = filter;
    if (!filter || m_currencyButtons.empty())
        return;
    if (!pushButtonOf(filter))
        applyCurrencyButton(m_currencyButtons.front().get());
}

void CCurrencyFilterPanel::setTournamentsFilter(utils::TTFilter* filter)
{
    m_tournamentsFilter = filter;
    // Null only unbinds the filter; the pushed button stays as it is.
    if (!filter || m_currencyButtons.empty())
        return;
    if (!pushButtonOf(filter))
        applyCurrencyButton(m_currencyButtons.front().get());
}

void CCurrencyFilterPanel::buttonClicked(scl::IButton* button)
{
    // Without a bound filter a click is ignored before it can move the pushed button.
    if (m_tablesFilter || m_tournamentsFilter)
        applyCurrencyButton(button);
}

// Serves both the user's clicks and the fallback of the two setters, so a fallback is saved and
// reported just like a click.
void CCurrencyFilterPanel::applyCurrencyButton(scl::IButton* button)
{
    if (!button)
        return;
    const int id = scl::WIN(button)->ctrlID();
    if (id < kFirstButtonId || id > kFirstButtonId + kButtonIdRange)
        return;
    // The button already pushed ends here, so clicking it again neither saves the filter nor calls
    // the host.
    if (id == m_buttonsGroup.getPushedID())
        return;
    m_buttonsGroup.push(id);
    utils::TTFilter* filter = m_tablesFilter ? m_tablesFilter : m_tournamentsFilter;
    if (!filter)
        return;
    const int moneyType = moneyTypeOf(button);
    // For '_' the use of the money type is switched off, yet the '_' is still stored, so
    // pushButtonOf() can find the all button again. For 'R' the switch is on and 'R' is stored.
    filter->m_useMoneyType = moneyType != '_';
    filter->m_moneyType = moneyType;
    // Worked out after both fields are set and before save(), so the saved filter carries the flag
    // that fits them. The callback comes last and gets the filter in its final state.
    filter->m_useAdvancedOptions = filter->hasActiveOptions();
    filter->save();
    if (m_onFilterChanged)
        m_onFilterChanged(filter);
}

void CCurrencyFilterPanel::handleCurrencyNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntCurrenciesUpdate:
        // Names, flags and the set of buttons can all differ after an update, so the whole row is
        // made again. No skin load surrounds this call, hence true.
        createCurrencyButtons(true);
        break;
    case cdm::CNotification::ntTablesFilterChanged:
        // The filter was changed already; only the pushed button is brought into line, without a
        // save or a callback, so the notification does not set off another change.
        pushButtonOf(m_tablesFilter);
        break;
    case cdm::CNotification::ntTournamentsFilterChanged:
        pushButtonOf(m_tournamentsFilter);
        break;
    default:
        break;
    }
}

// ---- the pop-up list

CCurrencyFilterAlternatePanel::CCurrencyFilterAlternatePanel(int subsystem, utils::TTFilter* filter,
                                                             CStringUtf8 caption, int listKind)
    : m_filter(filter), m_caption(std::move(caption)),
      m_stCheckboxesBg(scl::IStatic::createInstance(subsystem, nullptr)),
      m_stSlidingFillet(scl::IStatic::createInstance(subsystem, nullptr)),
      m_stNotSlidingFillet(scl::IStatic::createInstance(subsystem, nullptr)),
      m_stRow(scl::IStatic::createInstance(subsystem, nullptr)),
      m_btnClose(scl::IButton::createInstance(subsystem, this)), m_listKind(listKind), m_subsystem(subsystem)
{
}

CCurrencyFilterAlternatePanel::~CCurrencyFilterAlternatePanel() = default;

// List kinds 0 and 1 take the money types of the tables, 2 and 3 those of the tournaments. Another
// kind, or a missing source or store, leaves the collection empty, and the list then gets no rows.
void CCurrencyFilterAlternatePanel::collectMoneyTypes()
{
    m_moneyTypes.clear();
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    if (!sources)
        return;
    if (m_listKind == 0 || m_listKind == 1)
    {
        if (const cdm::CTablesStore* tables = sources->tablesStore())
            for (const Poker::CTableInfo& table : tables->getTables(0))
                m_moneyTypes.insert(table.m_moneyType);
    }
    else if (m_listKind == 2 || m_listKind == 3)
    {
        if (const cdm::CTournamentsStore* tournaments = sources->tournamentsStore())
            for (const Poker::CTournamentInfo& tournament : tournaments->getTournaments())
                m_moneyTypes.insert(tournament.m_moneyType);
    }
}

// Called from destroyWindow() and from the derived destructor; a second run finds no rows and no
// windows. The fixed controls go in the reverse of their loading order, the background last.
void CCurrencyFilterAlternatePanel::destroyListControls()
{
    while (!m_checkBoxes.empty())
    {
        if (windowExists(scl::WIN(m_checkBoxes.back().get())))
            scl::WIN(m_checkBoxes.back().get())->destroyWindow();
        m_checkBoxes.pop_back();
    }
    m_rowMoneyTypes.clear();
    for (scl::IWindow* control :
         {scl::WIN(m_btnClose.get()), scl::WIN(m_stRow.get()), scl::WIN(m_stNotSlidingFillet.get()),
          scl::WIN(m_stSlidingFillet.get()), scl::WIN(m_stCheckboxesBg.get())})
        if (windowExists(control))
            control->destroyWindow();
}

// Loads the fixed parts first and then a row for each currency that can be offered. The background
// and the close button are loaded without a test, while the two fillets and the row picture depend
// on checkControlNode(). Rows of an earlier load are removed before new ones are made.
void CCurrencyFilterAlternatePanel::loadListSkin()
{
    gui::IPokerDialog& dialog = panelDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* self = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();

    loader.loadStatic(self, -1, path + "/st_checkboxes_bg", 0, CStringUtf8(), *m_stCheckboxesBg);
    if (dialog.checkControlNode("/st_checkboxes_bg_sliding_fillet", scl::WIN(m_stSlidingFillet.get())))
        loader.loadStatic(self, -1, path + "/st_checkboxes_bg_sliding_fillet", 0, CStringUtf8(),
                          *m_stSlidingFillet);
    if (dialog.checkControlNode("/st_checkboxes_bg_not_sliding_fillet", scl::WIN(m_stNotSlidingFillet.get())))
        loader.loadStatic(self, -1, path + "/st_checkboxes_bg_not_sliding_fillet", 0, CStringUtf8(),
                          *m_stNotSlidingFillet);
    if (dialog.checkControlNode("/st_row", scl::WIN(m_stRow.get())))
        loader.loadStatic(self, -1, path + "/st_row", 0x40, CStringUtf8(), *m_stRow);
    loader.loadButton(self, 0, path + "/btn_close", scl::kButtonHotImage, m_caption, *m_btnClose);

    collectMoneyTypes();
    // Old rows go, last first.
    while (!m_checkBoxes.empty())
    {
        if (windowExists(scl::WIN(m_checkBoxes.back().get())))
            scl::WIN(m_checkBoxes.back().get())->destroyWindow();
        m_checkBoxes.pop_back();
    }
    m_rowMoneyTypes.clear();
    // With no currency found, the background keeps the size that the skin gave it.
    if (m_moneyTypes.empty())
        return;
    // Counts the rows made, not the currencies visited. With an inactive currency between two
    // active ones, the active ones still take chk_currency1 and chk_currency2.
    int number = 0;
    for (const int moneyType : m_moneyTypes)
    {
        const uint32_t flags = utils::formServices().currencyFlags(moneyType);
        const CStringUtf8 name = utils::formServices().currencyName(moneyType);
        if ((flags & CCurrencyInfo::flagActive) == 0 || name.empty())
            continue;
        const CStringUtf8 rowPath = path + "/chk_currency" + CStringUtf8::fromInt32(number + 1);
        // The skin limits the length of the list. With five row nodes and seven fitting
        // currencies, the sixth finds no chk_currency6, a warning is logged and the loop ends with
        // number still at 5.
        if (!loader.hasNode(rowPath))
        {
            LUM_LOG_WARN(s_currencyLogger,
                         "The skin has no row " + rowPath + ": further currencies are not listed");
            break;
        }
        ++number;
        addCurrencyRow(number, moneyType, name);
    }
    // Must follow the loop, as only then is the final number of rows known.
    growBackground(number);
}

// The number starts at 1 and selects the skin node. The box and its money type are appended
// together, so one index stands for the same row in both vectors; checkBoxStateChanged() depends
// on that.
void CCurrencyFilterAlternatePanel::addCurrencyRow(int number, int moneyType, const CStringUtf8& name)
{
    gui::IPokerDialog& dialog = panelDialog();
    std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(m_subsystem, this));
    // The Quick back end has no radio item: its rows are plain check boxes.
    const unsigned style = m_subsystem == 1 ? 3u : 3u | scl::kCheckBoxRadio;
    dialog.resLoader().loadCheckBox(dialog.dialogWindow(), -1,
                                    dialog.skinPath() + "/chk_currency" + CStringUtf8::fromInt32(number),
                                    style, name, *box);
    box->setCheckState(m_filter && m_filter->m_moneyType == moneyType, false);
    m_checkBoxes.push_back(std::move(box));
    m_rowMoneyTypes.push_back(moneyType);
}

void CCurrencyFilterAlternatePanel::growBackground(int rows)
{
    growCheckListBackground(m_stCheckboxesBg.get(), m_stRow.get(), m_stSlidingFillet.get(), rows);
}

// The new state is not looked at: a click on a row chooses its currency even if the row was
// checked before. A sender that is not in the list changes nothing but still closes it. Without a
// filter the event is ignored and the list stays open.
void CCurrencyFilterAlternatePanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (!m_filter)
        return;
    for (size_t i = 0; i < m_checkBoxes.size(); ++i)
        if (m_checkBoxes[i].get() == sender)
        {
            const int moneyType = m_rowMoneyTypes[i];
            m_filter->m_moneyType = moneyType;
            m_filter->m_useMoneyType = moneyType != '_';
            m_filter->save();
            break;
        }
    // Kept last, so no member is used after the list has closed.
    closeList();
}

void CCurrencyFilterAlternatePanel::buttonClicked(scl::IButton* /*button*/)
{
    closeList();
}

// Returns true for a press on the background. Otherwise the list is closed and false tells the
// caller to stop; without a background window, any press closes it.
bool CCurrencyFilterAlternatePanel::pressedAt(const scl::CPoint& point)
{
    const scl::IWindow* background = scl::WIN(m_stCheckboxesBg.get());
    if (windowExists(background) && background->windowRect().contains(point))
        return true;
    closeList();
    return false;
}

// ---- back ends

namespace
{

// The row over one back end's panel. T is the first base, so T::subsystem() can be read while the
// row's own base is being built.
template <typename T> class CCurrencyFilterPanelImpl : public T, public CCurrencyFilterPanel
{
public:
    CCurrencyFilterPanelImpl(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                             IFilterPanel::FilterChanged onFilterChanged, const CStringUtf8& parentSkinPath)
        : T(session, pump, nullptr, false),
          CCurrencyFilterPanel(T::subsystem(), std::move(onFilterChanged), parentSkinPath)
    {
        T::m_deleteOnClose = false;
    }
    // The buttons' windows go here, before the destructors of the members and of T run.
    ~CCurrencyFilterPanelImpl() override { destroyButtons(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return rowSkinPath(); }
    CStringUtf8 placementKey() const override { return rowSkinPath(); }

    void InitDialog() override
    {
        try
        {
            T::InitDialog();
        }
        catch (const std::exception& e)
        {
            // A failed start is logged and shown and closes the form, so a std::exception does not
            // reach the caller.
            LUM_LOG_ERROR(s_currencyLogger, CStringUtf8("The currency row failed to start: ") + e.what());
            T::showError(gui::IPokerDialog::errorText(e), "Kav Poker");
            T::closeForm(0);
        }
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        // False, because this runs as part of a skin load and the loader's scale is not to be
        // touched.
        createCurrencyButtons(false);
    }
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        // Handling may take the window away; a null guard then means that this object must not be
        // used any more.
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handleCurrencyNotification(notification);
        if (hadWindow && guard.isNull())
            return;
        T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        // The buttons go before the panel window that they were loaded into.
        destroyButtons();
        T::destroyWindow();
    }

protected:
    gui::IPokerDialog& panelDialog() override { return *this; }
};

// The pop-up list over one back end's panel. Unlike the row, it is given the dialogs holder and
// leaves T's delete-on-close setting as it is.
template <typename T> class CCurrencyFilterAlternatePanelImpl : public T, public CCurrencyFilterAlternatePanel
{
public:
    CCurrencyFilterAlternatePanelImpl(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                      gui::CPokerDialogsHolder* holder, utils::TTFilter* filter,
                                      const CStringUtf8& caption, int listKind)
        : T(session, pump, holder, false),
          CCurrencyFilterAlternatePanel(T::subsystem(), filter, caption, listKind)
    {
    }
    ~CCurrencyFilterAlternatePanelImpl() override { destroyListControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return "/currency_filter_alternate_panel"; }
    CStringUtf8 placementKey() const override { return "/currency_filter_alternate_panel"; }

    void LoadSkin() override
    {
        T::LoadSkin();
        loadListSkin();
    }
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override
    {
        // After false the list has been closed, so the press must not go on to T.
        if (!pressedAt(pos))
            return;
        T::mousePressed(pos, left, right);
    }
    void destroyWindow() override
    {
        destroyListControls();
        T::destroyWindow();
    }

protected:
    gui::IPokerDialog& panelDialog() override { return *this; }
    // Gives the logic a way to close its panel without knowing the back end.
    void closeList() override { T::ClosePanel(0); }
};

} // namespace

// Subsystem 1 gives the Quick panel, any other value the widgets one. The caller gets the
// interface and can reach the row's own methods through currencyRowOf().
gui::IPokerPanel* createCurrencyFilterPanel(int subsystem, cdm::IClientSessionState* session,
                                            cc::CNotificationPump* pump,
                                            IFilterPanel::FilterChanged onFilterChanged,
                                            const CStringUtf8& parentSkinPath)
{
    if (subsystem == 1)
        return new CCurrencyFilterPanelImpl<gui::CQuickPokerPanel>(session, pump, std::move(onFilterChanged),
                                                                   parentSkinPath);
    return new CCurrencyFilterPanelImpl<gui::CWidgetPokerPanel>(session, pump, std::move(onFilterChanged),
                                                                parentSkinPath);
}

// The filter is kept as a plain pointer, so it must outlive the list. The back end is chosen as
// for the row.
gui::IPokerPanel* createCurrencyFilterAlternatePanel(int subsystem, cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump,
                                                     gui::CPokerDialogsHolder* holder,
                                                     utils::TTFilter* filter, const CStringUtf8& caption,
                                                     int listKind)
{
    if (subsystem == 1)
        return new CCurrencyFilterAlternatePanelImpl<gui::CQuickPokerPanel>(session, pump, holder, filter,
                                                                            caption, listKind);
    return new CCurrencyFilterAlternatePanelImpl<gui::CWidgetPokerPanel>(session, pump, holder, filter,
                                                                         caption, listKind);
}

// A cast across to a sibling base of the same object, which needs the run-time type. Null for a
// null panel or one of another kind.
CCurrencyFilterPanel* currencyRowOf(gui::IPokerPanel* panel)
{
    return dynamic_cast<CCurrencyFilterPanel*>(panel);
}

CCurrencyFilterAlternatePanel* currencyListOf(gui::IPokerPanel* panel)
{
    return dynamic_cast<CCurrencyFilterAlternatePanel*>(panel);
}

} // namespace Poker::forms
