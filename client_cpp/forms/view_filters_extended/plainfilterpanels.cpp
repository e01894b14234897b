/*
 * Runs the lobby's plain filter panels, whose captioned buttons each open one option pop-up and
 * whose check boxes flip one flag of the current filter. Derived constructors fill tables of
 * labels, hide boxes and option buttons, and the base class walks these tables to load skin nodes,
 * refresh captions and answer clicks. A pop-up edits the filter object in place and has the panel
 * as its holder, so the panel learns of its closing in unregisterPokerDialog and then saves the
 * filter and calls the change callback. Hide boxes save at once and may also post a notification.
 * One pop-up is open at a time. Currencies are chosen either in an embedded row or through a
 * button with its own pop-up, depending on the skin.
 */
#include "forms/view_filters_extended/plainfilterpanels.h"

#include "cdm/cnotification.h"
#include "cdm/inotificationqueue.h"
#include "clientcore/settings/cappsettings.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/view_filters_extended/currencyfilterpanels.h"
#include "forms/view_filters_extended/optionpanels.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_plainLogger("Forms.PlainFilterPanel");

constexpr unsigned kPlainButtonStyle = 11;

// Tells the panel when its window loses activation (child widgets get the window's
// deactivation too, which the form's own watcher leaves to top-level forms).
class CPlainPanelActivationWatch : public QObject
{
public:
    // The parent must be the very object the filter is installed on, because eventFilter compares
    // the watched object with parent(). Being a child, the watcher is deleted by Qt together with
    // that object.
    CPlainPanelActivationWatch(QObject* parent, std::function<void()> onLost)
        : QObject(parent), m_onLost(std::move(onLost))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Deactivations of other watched objects are ignored, and an empty callback is tolerated.
        if (event->type() == QEvent::WindowDeactivate && watched == parent() && m_onLost)
            m_onLost();
        // The event is only observed. Returning true would keep it from reaching the window
        // itself.
        return false;
    }

private:
    std::function<void()> m_onLost;
};

// Builds the text id of a stake class in the caller's buffer. The returned pointer points into
// out, so out must stay alive and unchanged while the id is in use. Value 3 with the prefix
// "dlg.table-blinds-panel." gives "dlg.table-blinds-panel.chk-medium".
const char* tableStakeTextId(int32_t value, const char* prefix, std::string& out)
{
    const char* suffix = nullptr;
    switch (value)
    {
    case 1:
        suffix = "chk-ultra";
        break;
    case 2:
        suffix = "chk-high";
        break;
    case 3:
        suffix = "chk-medium";
        break;
    case 4:
        suffix = "chk-low";
        break;
    default:
        // Values outside 1 to 4 have no id here. The callers test for null and use an empty text
        // instead.
        return nullptr;
    }
    out = std::string(prefix) + suffix;
    return out.c_str();
}

} // namespace

// ---- base

CPlainFilterPanelBase::CPlainFilterPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                             FilterChanged onFilterChanged, int currencyListKind)
    : IFilterPanel(std::move(onFilterChanged)), gui::CWidgetPokerPanel(session, pump, nullptr, false),
      m_session(session), m_pump(pump), m_currencyListKind(currencyListKind),
      m_btnCurrencies(scl::IButton::createInstance(0, this)),
      m_lblCurrencies(scl::IStatic::createInstance(0, nullptr)),
      m_btnExpand(scl::IButton::createInstance(0, this)),
      m_btnCollapse(scl::IButton::createInstance(0, this)),
      m_bottomAnchor(scl::IStatic::createInstance(0, nullptr))
{
    m_deleteOnClose = false;
}

CPlainFilterPanelBase::~CPlainFilterPanelBase()
{
    // A closed pop-up may have been deleted elsewhere since it was put on the list, so each
    // pointer is checked against the live dialogs before the delete.
    for (gui::IPokerDialog* closed : m_closedPopups)
        if (gui::IPokerDialog::isPokerDialog(closed))
            delete closed;
    gui::IPokerDialog::destroyPanel(m_openPanel);
    gui::IPokerDialog::destroyPanel(m_currencyPanel);
    destroyControls();
}

gui::CResLoader& CPlainFilterPanelBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CPlainFilterPanelBase::stringBundle() const
{
    return clientStrings();
}

// Registers a button without giving it a window; loadControls does that for each skin. Both
// callbacks are kept for the panel's lifetime and run at refresh or click time. The callers pass
// string literals as path, so the text behind it stays valid.
void CPlainFilterPanelBase::addOptionButton(const char* path, bool required,
                                            std::function<CStringUtf8()> text,
                                            std::function<gui::IPokerPanel*(const CStringUtf8&)> popup)
{
    m_buttons.push_back({std::unique_ptr<scl::IButton>(scl::IButton::createInstance(0, this)), path, required,
                         std::move(text), std::move(popup)});
}

// The flag callback returns the address of a bool inside the filter it is given. The same callback
// therefore serves for reading in filterChanged and for writing in checkBoxStateChanged. With
// textWhenKnown set, a text id absent from the string bundle leaves the box without text.
void CPlainFilterPanelBase::addHideBox(const char* path, const char* textId, bool textWhenKnown,
                                       std::function<bool*(utils::TTFilter&)> flag)
{
    m_hideBoxes.push_back({std::unique_ptr<scl::ICheckBox>(scl::ICheckBox::createInstance(0, this)), path,
                           textId, textWhenKnown, std::move(flag)});
}

void CPlainFilterPanelBase::addLabel(const char* path, const char* textId)
{
    m_labels.push_back(
        {std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr)), path, textId});
}

// Null means either an unknown path or a button without a window in the current skin; callers such
// as hasStakesFilter use the answer as a test for the feature.
scl::IButton* CPlainFilterPanelBase::optionButton(const char* path) const
{
    // The currencies button is a member of its own and not an entry of m_buttons, so it needs its
    // own test before the search.
    if (std::strcmp(path, "/btn_currencies") == 0)
        return windowExists(scl::WIN(m_btnCurrencies.get())) ? m_btnCurrencies.get() : nullptr;
    for (const COptionButton& b : m_buttons)
        if (std::strcmp(b.path, path) == 0)
            return windowExists(scl::WIN(b.button.get())) ? b.button.get() : nullptr;
    return nullptr;
}

scl::ICheckBox* CPlainFilterPanelBase::hideBox(const char* path) const
{
    for (const CHideBox& b : m_hideBoxes)
        if (std::strcmp(b.path, path) == 0)
            return windowExists(scl::WIN(b.box.get())) ? b.box.get() : nullptr;
    return nullptr;
}

scl::IStatic* CPlainFilterPanelBase::label(const char* path) const
{
    if (std::strcmp(path, "/lbl_currencies") == 0)
        return windowExists(scl::WIN(m_lblCurrencies.get())) ? m_lblCurrencies.get() : nullptr;
    for (const CLabel& l : m_labels)
        if (std::strcmp(l.path, path) == 0)
            return windowExists(scl::WIN(l.label.get())) ? l.label.get() : nullptr;
    return nullptr;
}

// Unlike optionButton, this does not ask for a window: the caption is computed from the filter
// even when the skin has no such button.
CStringUtf8 CPlainFilterPanelBase::buttonText(const char* path) const
{
    if (std::strcmp(path, "/btn_currencies") == 0)
        return currenciesButtonText();
    for (const COptionButton& b : m_buttons)
        if (std::strcmp(b.path, path) == 0)
            return b.text();
    return CStringUtf8();
}

// The values arrive already joined into one text, so the format string gets a single argument
// however many values are chosen.
CStringUtf8 CPlainFilterPanelBase::formatCaption(const char* formatId, const CStringUtf8& values) const
{
    return lum::base::formatPlaceholders(getString(formatId), values);
}

// Two values of m_moneyType have texts of their own, 0 for play money and '_' for all currencies;
// the others are looked up in the money type converter. Without a filter the caption is empty.
CStringUtf8 CPlainFilterPanelBase::currenciesButtonText() const
{
    if (!m_filter)
        return CStringUtf8();
    if (m_filter->m_moneyType == 0)
        return getText("dlg.tables-filter-panel.btn-play-money");
    if (m_filter->m_moneyType == '_')
        return getText("dlg.tables-view-filter.currency-filter-all");
    return moneyTypeConverter().findByValue(m_filter->m_moneyType).text;
}

// All three nodes are needed: the skin of the pop-up itself plus the label and the button on this
// panel. If one is missing, LoadSkin falls back to the embedded currency row.
bool CPlainFilterPanelBase::hasAlternateCurrencyFilter() const
{
    const gui::CResLoader& loader = resLoader();
    return loader.hasNode("/currency_filter_alternate_panel") &&
           loader.hasNode(skinPath() + "/lbl_currencies") && loader.hasNode(skinPath() + "/btn_currencies");
}

// Tells what was really loaded, not only what the skin offers: a button with a window in the
// alternate layout, an existing row panel otherwise.
bool CPlainFilterPanelBase::hasMoneyTypeFilter() const
{
    if (hasAlternateCurrencyFilter())
        return windowExists(scl::WIN(m_btnCurrencies.get()));
    return m_currencyPanel != nullptr;
}

// ---- skin

void CPlainFilterPanelBase::InitDialog()
{
    // An exception during the start does not leave this method: it is logged, shown to the user,
    // and the form is closed.
    try
    {
        gui::CWidgetPokerPanel::InitDialog();
        // InitDialog may run again for the same window. A second watcher would report each loss of
        // activation twice, hence the test for an existing one.
        if (!m_activationWatch && isWindow() && qObject())
        {
            m_activationWatch = new CPlainPanelActivationWatch(qObject(), [this] { activationLost(); });
            qObject()->installEventFilter(m_activationWatch);
        }
        // The option buttons are loaded with empty captions, so this first refresh gives them
        // their texts and sets the hide boxes.
        filterChanged();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_plainLogger, skinPath() + ": the filter panel failed to start: " + e.what());
        showError(errorText(e), "Kav Poker");
        closeForm(0);
    }
}

// Can run repeatedly over the panel's life. The control objects persist and are loaded again,
// while the currency row panel is built anew each time.
void CPlainFilterPanelBase::LoadSkin()
{
    // The list holds bare window pointers and the boundary refers to the old layout, so both are
    // reset before the base class loads the new skin. loadFoldControls fills them again.
    m_expandingControls.clear();
    SetExpandingBoundaryControl(nullptr);
    gui::CWidgetPokerPanel::LoadSkin();
    // The old row has to go before openPanelCurrency is called below. With a row still present,
    // that method would delete the new panel and merely close the old one.
    gui::IPokerDialog::destroyPanel(m_currencyPanel);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (hasAlternateCurrencyFilter())
    {
        loader.loadStatic(this, -1, path + "/lbl_currencies", 0,
                          getText("dlg.tables-filter-panel.lbl-currencies"), *m_lblCurrencies);
        loader.loadButton(this, -1, path + "/btn_currencies", kPlainButtonStyle, CStringUtf8(),
                          *m_btnCurrencies);
    }
    else
    {
        // The previous skin may have used the button layout. Its label and button would otherwise
        // stay on the panel beside the embedded row.
        if (windowExists(scl::WIN(m_lblCurrencies.get())))
            scl::WIN(m_lblCurrencies.get())->destroyWindow();
        if (windowExists(scl::WIN(m_btnCurrencies.get())))
            scl::WIN(m_btnCurrencies.get())->destroyWindow();
        if (loader.hasNode(path + "/currency_filter_panel") ||
            loader.hasNode(path + "/currency_filter_panel_xphone"))
            openPanelCurrency(createCurrencyFilterPanel(0, m_session, m_pump, m_onFilterChanged, path));
    }
    // The order matters: loadFoldControls reads the positions of the labels, boxes and buttons
    // that loadControls has just placed, and of the currency controls loaded above.
    loadControls();
    loadFoldControls();
    // A pop-up open over the old skin goes; it has edited the filter already.
    if (m_openPanel)
    {
        gui::IPokerDialog::destroyPanel(m_openPanel);
        applyFilter();
    }
}

void CPlainFilterPanelBase::loadControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (CLabel& l : m_labels)
        if (checkControlNode(l.path, scl::WIN(l.label.get())))
            loader.loadStatic(this, -1, path + l.path, 0, getText(l.textId), *l.label);
    for (CHideBox& b : m_hideBoxes)
        if (checkControlNode(b.path, scl::WIN(b.box.get())))
        {
            // The condition reads as (not textWhenKnown, or the text exists). A box with
            // textWhenKnown false therefore asks for its text in any case, while the other kind
            // may end up with none.
            const CStringUtf8 text =
                !b.textWhenKnown || hasText(b.textId) ? getText(b.textId) : CStringUtf8();
            loader.loadCheckBox(this, -1, path + b.path, 3, text, *b.box);
        }
    // For a required button the node check is skipped altogether and the load is attempted
    // whatever the skin holds. The empty caption is filled in later by updateButtonTexts.
    for (COptionButton& b : m_buttons)
        if (b.required || checkControlNode(b.path, scl::WIN(b.button.get())))
            loader.loadButton(this, -1, path + b.path, kPlainButtonStyle, CStringUtf8(), *b.button);
}

// Loads the two fold buttons and the bottom anchor, then collects the controls that disappear when
// the panel folds. It relies on LoadSkin having emptied m_expandingControls, as it only adds to
// that list.
void CPlainFilterPanelBase::loadFoldControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (checkControlNode("/btn-expand", scl::WIN(m_btnExpand.get())))
        loader.loadButton(this, -1, path + "/btn-expand", kPlainButtonStyle,
                          getText("dlg.tables-filter-panel.btn-expand"), *m_btnExpand);
    if (checkControlNode("/btn-collapse", scl::WIN(m_btnCollapse.get())))
        loader.loadButton(this, -1, path + "/btn-collapse", kPlainButtonStyle,
                          getText("dlg.tables-filter-panel.btn-collapse"), *m_btnCollapse);
    if (checkControlNode("/lbl-bottom-anchor", scl::WIN(m_bottomAnchor.get())))
        loader.loadStatic(this, -1, path + "/lbl-bottom-anchor", 0, CStringUtf8(), *m_bottomAnchor);
    // Folding needs both buttons and the anchor. If one is missing, no control joins the band and
    // the panel keeps its full layout.
    if (!isFoldable())
        return;
    // Every control below the buttons folds with the band.
    const int line = scl::WIN(m_btnCollapse.get())->windowRect().bottom();
    // Compares the top edge of a control with the bottom of the collapse button. With that bottom
    // at 40, a control starting at 40 joins the band and one starting at 39 stays visible when
    // folded.
    const auto join = [this, line](scl::IWindow* w)
    {
        if (windowExists(w) && w->windowRect().top() >= line)
            AddExpandingControl(w);
    };
    for (CLabel& l : m_labels)
        join(scl::WIN(l.label.get()));
    for (CHideBox& b : m_hideBoxes)
        join(scl::WIN(b.box.get()));
    for (COptionButton& b : m_buttons)
        join(scl::WIN(b.button.get()));
    join(scl::WIN(m_lblCurrencies.get()));
    join(scl::WIN(m_btnCurrencies.get()));
    // The embedded row joins as one window. EnableControls later searches the list for this same
    // pointer to learn whether the row folds.
    join(dynamic_cast<scl::IWindow*>(m_currencyPanel));
    // The anchor becomes the boundary only when something can fold. isFolded applies the same rule
    // and never reports an empty band as folded.
    if (!m_expandingControls.empty())
        SetExpandingBoundaryControl(scl::WIN(m_bottomAnchor.get()));
    updateFoldButtons();
}

// Looks at loaded windows, not at skin nodes, so the answer is false until loadFoldControls has
// created all three controls.
bool CPlainFilterPanelBase::isFoldable() const
{
    return windowExists(scl::WIN(m_btnExpand.get())) && windowExists(scl::WIN(m_btnCollapse.get())) &&
           windowExists(scl::WIN(m_bottomAnchor.get()));
}

bool CPlainFilterPanelBase::isFolded() const
{
    return isFoldable() && !m_expandingControls.empty() && !isBandShown();
}

// The state is stored per skin path, and a panel whose state was never stored starts folded, since
// the default is true. buttonClicked writes the same key.
bool CPlainFilterPanelBase::loadFolded() const
{
    return cc::CAppSettings().getBool(CFilterCombinedPanelBase::visibilityKey(skinPath()), true);
}

void CPlainFilterPanelBase::updateFoldButtons()
{
    if (!isFoldable())
        return;
    // The state is read once for both buttons, so they always get opposite visibility.
    const bool folded = isFolded();
    scl::WIN(m_btnExpand.get())->showWindowImmediately(!folded);
    scl::WIN(m_btnCollapse.get())->showWindowImmediately(folded);
}

void CPlainFilterPanelBase::StretchBackground(bool folded)
{
    gui::CWidgetPokerPanel::StretchBackground(folded);
    // The folded picture is drawn at its own size and cut by the panel, not squeezed into the
    // shorter panel; unfolded, the whole picture shows again.
    scl::IForm* form = isFoldable() ? dialogForm() : nullptr;
    // For a panel that cannot fold, form is null, so background is null too and the correction
    // below is skipped.
    auto* background = dynamic_cast<scl::IStatic*>(form ? form->backgroundControl() : nullptr);
    if (background && scl::WIN(background)->isWindow() && !background->images().isEmpty())
    {
        scl::CPosition place = scl::CTRL(background)->position();
        // The target is the height of one picture cell. If the base class has squeezed a picture
        // of 200 into a folded panel of 60, the height goes back to 200 and the panel's edge cuts
        // off the rest.
        const int height = background->images().cellHeight();
        // With the right height already in place, the control is not positioned again.
        if (place.height != height)
        {
            place.height = height;
            place.fixedHeight = true;
            scl::CTRL(background)->setPosition(place);
        }
    }
    updateFoldButtons();
    // Reported last, when the background and the fold buttons are already in their new state, so
    // that a listener sees the finished layout.
    if (m_onLayoutChanged)
        m_onLayoutChanged(this);
}

// Ends the windows but keeps the control objects, which a later skin load can fill again. Both
// destroyWindow and the destructor come here, so each window is tested first and a second run
// finds nothing to do.
void CPlainFilterPanelBase::destroyControls()
{
    for (scl::IWindow* w :
         {scl::WIN(m_btnExpand.get()), scl::WIN(m_btnCollapse.get()), scl::WIN(m_bottomAnchor.get())})
        if (windowExists(w))
            w->destroyWindow();
    for (scl::IWindow* w : {scl::WIN(m_btnCurrencies.get()), scl::WIN(m_lblCurrencies.get())})
        if (windowExists(w))
            w->destroyWindow();
    for (auto& b : m_buttons)
        if (windowExists(scl::WIN(b.button.get())))
            scl::WIN(b.button.get())->destroyWindow();
    for (auto& b : m_hideBoxes)
        if (windowExists(scl::WIN(b.box.get())))
            scl::WIN(b.box.get())->destroyWindow();
    for (auto& l : m_labels)
        if (windowExists(scl::WIN(l.label.get())))
            scl::WIN(l.label.get())->destroyWindow();
}

void CPlainFilterPanelBase::destroyWindow()
{
    // The controls were loaded with this panel as their parent, so they go while the parent window
    // still exists.
    destroyControls();
    gui::CWidgetPokerPanel::destroyWindow();
}

// Takes over the panel passed in: it is either handed to createPanel or deleted here, and the
// caller must not use it afterwards.
void CPlainFilterPanelBase::openPanelCurrency(gui::IPokerPanel* panel)
{
    if (!panel)
        return;
    if (m_currencyPanel)
    {
        // A row is already there, so the new panel is dropped unshown and the existing one is told
        // to close.
        delete panel;
        m_currencyPanel->ClosePanel(0);
        return;
    }
    // createPanel expects a factory. The panel already exists, so the factory merely returns it.
    m_currencyPanel = createPanel(
        this, [panel] { return panel; }, true, true);
    if (m_currencyPanel)
        dynamic_cast<scl::IWindow*>(m_currencyPanel)->showWindow(true);
    // Without a filter this does nothing; filterChanged binds the row again once a filter is set.
    bindCurrencyRow();
}

void CPlainFilterPanelBase::bindCurrencyRow()
{
    CCurrencyFilterPanel* row = currencyRowOf(m_currencyPanel);
    if (!row || !m_filter)
        return;
    // The runtime type of the filter picks the setter. Whatever is not a tables filter is handed
    // over as a tournaments filter.
    if (dynamic_cast<utils::TTFilterTables*>(m_filter))
        row->setTablesFilter(m_filter);
    else
        row->setTournamentsFilter(m_filter);
}

void CPlainFilterPanelBase::EnableControls()
{
    auto* row = dynamic_cast<scl::IWindow*>(m_currencyPanel);
    if (!windowExists(row) || !isWindow())
        return;
    // A panel not shown yet is no hidden panel: only an explicit hide hides the row. A folded
    // band keeps it hidden.
    auto* self = qobject_cast<QWidget*>(qObject());
    // Folding hides the row only when the row belongs to the band. A row placed above the collapse
    // button's lower edge is not in the list and stays visible in a folded panel.
    const bool folded =
        std::find(m_expandingControls.begin(), m_expandingControls.end(), row) != m_expandingControls.end() &&
        !isBandShown();
    const bool shown =
        !folded && !(self && self->isHidden() && self->testAttribute(Qt::WA_WState_ExplicitShowHide));
    // Equal values mean that the state is wrong: hidden (true) though it should be shown (true),
    // or visible (false) though it should be hidden (false). In the other two cases nothing is
    // called.
    if (row->isHidden() == shown)
        row->showWindow(shown);
}

// ---- refresh and captions

void CPlainFilterPanelBase::updateButtonTexts()
{
    for (COptionButton& b : m_buttons)
        if (windowExists(scl::WIN(b.button.get())))
            scl::WIN(b.button.get())->setText(b.text());
    if (windowExists(scl::WIN(m_btnCurrencies.get())))
        scl::WIN(m_btnCurrencies.get())->setText(currenciesButtonText());
}

// Carries the filter's state into the controls, the opposite direction of checkBoxStateChanged.
// This method itself neither saves the filter nor calls the change callback.
void CPlainFilterPanelBase::filterChanged()
{
    if (!m_filter || !isWindow())
        return;
    // refreshesBox lets a panel exempt a box from the refresh; such a box keeps the state it
    // shows.
    for (CHideBox& b : m_hideBoxes)
        if (windowExists(scl::WIN(b.box.get())) && refreshesBox(b))
            b.box->setCheckState(*b.flag(*m_filter), false);
    updateButtonTexts();
    // The row keeps a filter pointer of its own. m_filter may have been replaced since the last
    // refresh, so the row is bound again.
    bindCurrencyRow();
}

// Finishes an edit made by a pop-up: saves the filter, informs the owner, then renews the
// captions. It posts no notification, unlike a click on a hide box.
void CPlainFilterPanelBase::applyFilter()
{
    // The callback is outside code that may give the panel another filter. The local copy keeps
    // the flag, the save and the callback on one object, while updateButtonTexts afterwards reads
    // the current m_filter.
    utils::TTFilter* const filter = m_filter;
    if (filter)
    {
        // Derived from the criteria before the save, so that save() already sees the new value.
        filter->m_useAdvancedOptions = filter->hasActiveOptions();
        filter->save();
        if (m_onFilterChanged)
            m_onFilterChanged(filter);
    }
    updateButtonTexts();
}

// ---- clicks

void CPlainFilterPanelBase::buttonClicked(scl::IButton* button)
{
    // Tested before the filter check below, so the panel can be folded and unfolded without a
    // filter.
    if (button && isFoldable() && (button == m_btnExpand.get() || button == m_btnCollapse.get()))
    {
        // Has to be read before ResizeControls changes the band. A folded panel gives true here,
        // and the negated value false is stored as its new state.
        const bool wasFolded = isFolded();
        ResizeControls();
        cc::CAppSettings().setBool(CFilterCombinedPanelBase::visibilityKey(skinPath()), !wasFolded);
        return;
    }
    if (!m_filter || !button)
        return;
    if (button == m_btnCurrencies.get())
    {
        // The pop-up gets the text the button shows at this moment, which its close button then
        // displays.
        const CStringUtf8 caption = currenciesButtonText();
        utils::TTFilter* filter = m_filter;
        const int kind = m_currencyListKind;
        openPanel(createCurrencyFilterAlternatePanel(0, m_session, m_pump, this, filter, caption, kind));
        return;
    }
    for (COptionButton& b : m_buttons)
        if (b.button.get() == button && b.popup)
        {
            // The pop-up is built even while another is open. openPanel then discards the new one
            // and closes the old, so a second click on the same button works as a toggle.
            openPanel(b.popup(b.text()));
            return;
        }
}

// Takes over the panel passed in, as openPanelCurrency does. The pop-up was constructed with this
// filter panel as its holder, which is why its closing is reported to unregisterPokerDialog here
// even though another dialog creates its window.
void CPlainFilterPanelBase::openPanel(gui::IPokerPanel* panel)
{
    if (!panel)
        return;
    if (m_openPanel)
    {
        // Two pop-ups would edit the same filter at once, so the new one is deleted and the open
        // one closed. Closing it leads to applyFilter.
        delete panel;
        m_openPanel->ClosePanel(0);
        return;
    }
    // The pop-up becomes a child of the root window, so the borders of this small panel do not
    // clip it. Without a root window the panel itself is the parent.
    scl::IWindow* root = rootWindow(false);
    if (!root)
        root = this;
    // The parent and the creating dialog are chosen separately: a root window that is no poker
    // dialog still serves as parent, while this panel does the creating.
    gui::IPokerDialog* owner = dynamic_cast<gui::IPokerDialog*>(root);
    if (!owner)
        owner = this;
    m_openPanel = owner->createPanel(
        root, [panel] { return panel; }, true, true);
    if (m_openPanel)
    {
        // PanelShown comes after the window is visible. Both calls are skipped when createPanel
        // returned null.
        dynamic_cast<scl::IWindow*>(m_openPanel)->showWindowImmediately(true);
        m_openPanel->PanelShown();
    }
}

void CPlainFilterPanelBase::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id,
                                                  int result)
{
    // The two pointers have different static types, so the open panel is cast to the dialog type
    // before the comparison. Other dialogs, such as the currency row, go straight to the base
    // class.
    if (m_openPanel && dialog == dynamic_cast<gui::IPokerDialog*>(m_openPanel))
    {
        // Cleared before applyFilter runs the change callback, so that code called from there no
        // longer finds a closed pop-up in m_openPanel.
        m_openPanel = nullptr;
        // Called only for its side effect of dropping entries that are no longer live; the result
        // is not needed.
        hasClosedPopups();
        // The pop-up is noted here and not deleted, because this call comes out of its own
        // closing. The destructor deletes what is still alive by then.
        m_closedPopups.push_back(dialog);
        applyFilter();
    }
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

// A query that also tidies the list: entries that are no longer live dialogs are removed before
// the answer is given. The stored pointers may be stale, so they are passed to isPokerDialog and
// not dereferenced here.
bool CPlainFilterPanelBase::hasClosedPopups()
{
    m_closedPopups.erase(std::remove_if(m_closedPopups.begin(), m_closedPopups.end(),
                                        [](const gui::IPokerDialog* d)
                                        { return !gui::IPokerDialog::isPokerDialog(d); }),
                         m_closedPopups.end());
    return !m_closedPopups.empty();
}

void CPlainFilterPanelBase::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (!m_filter)
        return;
    // Writes the new state straight into the filter through the flag's address. The save and the
    // callback below run even if the sender matches no hide box.
    for (CHideBox& b : m_hideBoxes)
        if (b.box.get() == sender)
            *b.flag(*m_filter) = sender->checkState();
    // Kept in a local for the same reason as in applyFilter: the callback may exchange m_filter.
    utils::TTFilter* const filter = m_filter;
    filter->m_useAdvancedOptions = filter->hasActiveOptions();
    filter->save();
    if (m_onFilterChanged)
        m_onFilterChanged(filter);
    // A kind of 0 means that the panel announces nothing. A missing queue costs only the
    // announcement, since the filter is already saved and the callback has run.
    if (const int kind = postedKind())
    {
        if (cdm::INotificationQueue* queue = filterNotificationQueue(*this))
            queue->pushKind(kind);
        else
            LUM_LOG_WARN(s_plainLogger, "No notification queue: the filter change is not announced");
    }
}

void CPlainFilterPanelBase::activationLost()
{
    // A modal dialog takes the activation as well, and the pop-up must survive that.
    if (!m_openPanel || QApplication::activeModalWidget())
        return;
    // Qt returns null when no window of this application is active. Switching to another program
    // therefore leaves the pop-up open; only another window of this application can close it.
    QWidget* active = QApplication::activeWindow();
    if (!active || active == qobject_cast<QWidget*>(qObject()))
        return;
    // The pop-up's own window (the lobby's) is still active: nothing was lost.
    auto* popup = dynamic_cast<scl::IWindow*>(m_openPanel);
    QWidget* popupWidget = popup ? qobject_cast<QWidget*>(popup->qObject()) : nullptr;
    if (popupWidget && popupWidget->window() == active)
        return;
    // Goes the normal way of closing, so the edits are saved and announced through
    // unregisterPokerDialog.
    m_openPanel->ClosePanel(0);
}

void CPlainFilterPanelBase::formClosed(int result)
{
    // The pop-up going with its panel has edited the filter: kept, the lobby not called.
    if (m_openPanel)
    {
        gui::IPokerDialog::destroyPanel(m_openPanel);
        if (m_filter)
        {
            // Repeats the first two steps of applyFilter by hand, because applyFilter would also
            // run the change callback and renew the captions of a panel that is closing.
            m_filter->m_useAdvancedOptions = m_filter->hasActiveOptions();
            m_filter->save();
        }
    }
    // The embedded row goes before the base class finishes the closing of its parent.
    gui::IPokerDialog::destroyPanel(m_currencyPanel);
    gui::CWidgetPokerPanel::formClosed(result);
}

void CPlainFilterPanelBase::queueNotification(const cdm::CNotification* notification)
{
    // Handling the notification may destroy the panel's window. The guard turns null when the
    // window object is deleted; hadWindow distinguishes this from a panel that had no window to
    // begin with.
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    if (handlesFilterKinds())
    {
        // A currency update changes only the texts of currencies, so the button caption is enough.
        // The filter itself is unchanged and no full refresh is made.
        if (notification->kind() == cdm::CNotification::ntCurrenciesUpdate &&
            windowExists(scl::WIN(m_btnCurrencies.get())))
            scl::WIN(m_btnCurrencies.get())->setText(currenciesButtonText());
        else if (notification->kind() == cdm::CNotification::ntTablesFilterChanged)
            filterChanged();
    }
    // The window went away during the handling above, so the base class must not be given the
    // notification any more.
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

// ---- the table panels

CTablesFilterPanel::CTablesFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       FilterChanged onFilterChanged)
    : CPlainFilterPanelBase(session, pump, std::move(onFilterChanged), 0)
{
    addLabel("/lbl_buy_in", "dlg.tables-filter-panel.lbl-buy-in");
    addLabel("/lbl_players", "dlg.tables-filter-panel.lbl-players");
    // The option buttons are optional here, and the players button and the play money box are
    // included.
    addTableControls(false, true);
}

// Adds no controls itself. A derived constructor first registers its own labels and buttons and
// then calls addTableControls with the options it needs.
CTablesFilterPanel::CTablesFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       FilterChanged onFilterChanged, int currencyListKind,
                                       bool /*optionsRequired*/)
    : CPlainFilterPanelBase(session, pump, std::move(onFilterChanged), currencyListKind)
{
}

// Registers the controls the table panels share. optionsRequired makes the option buttons load
// without a node check; playersButton decides about two controls, the players button and the box
// that hides play money tables.
void CTablesFilterPanel::addTableControls(bool optionsRequired, bool playersButton)
{
    addLabel("/lbl_hide_empty_tables", "dlg.tables-filter-panel.lbl-hide-empty-tables");
    addLabel("/lbl_hide_full_tables", "dlg.tables-filter-panel.lbl-hide-full-tables");
    // The flag exists only in TTFilterTables. The cast to a reference throws std::bad_cast for a
    // filter of another type, so these panels must be given a tables filter.
    addHideBox("/chk_hide_empty_tables", "dlg.tables-filter-panel.chk-hide-empty-tables", true,
               [](utils::TTFilter& f) { return &dynamic_cast<utils::TTFilterTables&>(f).m_hideEmpty; });
    addHideBox("/chk_hide_full_tables", "dlg.tables-filter-panel.chk-hide-full-tables", true,
               [](utils::TTFilter& f) { return &dynamic_cast<utils::TTFilterTables&>(f).m_hideFull; });
    if (playersButton)
        addHideBox("/chk_hide_play_money_tables", "dlg.tournaments-view-filter.chk-hide-play-money", false,
                   [](utils::TTFilter& f) { return &f.m_hidePlayMoney; });
    // Both callbacks capture the panel and read m_filter when they run. The filter can thus be set
    // or exchanged after the constructor has registered the button.
    addOptionButton(
        "/btn_blinds", optionsRequired, [this] { return blindsButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTableBlindsFilterPanel(m_session, m_pump, this, m_filter, caption); });
    addOptionButton(
        "/btn_buy_in", optionsRequired, [this] { return buyInButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTableBuyInFilterPanel(m_session, m_pump, this, tablesFilter(), caption); });
    if (playersButton)
        addOptionButton(
            "/btn_players", optionsRequired, [this] { return playersButtonText(); },
            [this](const CStringUtf8& caption)
            { return new CTableSizeFilterPanel(m_session, m_pump, this, m_filter, caption); });
}

// The kind is the one queueNotification answers with filterChanged, so a panel that handles filter
// kinds refreshes when another panel posts it.
int CTablesFilterPanel::postedKind() const
{
    return cdm::CNotification::ntTablesFilterChanged;
}

CStringUtf8 CTablesFilterPanel::blindsButtonText() const
{
    CStringUtf8 values;
    if (m_filter)
    {
        // An empty set means no restriction and is shown as the text for all. Without a filter the
        // values stay empty and only the format text remains.
        if (m_filter->m_stakeTypes.empty())
            values = getText("dlg.table-blinds-panel.chk-all");
        else
            values = utils::joinValues(m_filter->m_stakeTypes, ", ",
                                       [this](int32_t v)
                                       {
                                           // Holds the characters that textId points to, so it has
                                           // to live until getText has returned.
                                           std::string id;
                                           const char* textId =
                                               tableStakeTextId(v, "dlg.table-blinds-panel.", id);
                                           return textId ? getText(textId) : CStringUtf8();
                                       });
    }
    return formatCaption("dlg.tables-filter-panel.btn-blinds", values);
}

namespace
{

// Shared by the panels whose buy-in captions differ only in their format string, which is why the
// values are built without it. The dialog is passed in for its texts.
CStringUtf8 minBuyInValues(const gui::IPokerDialog& dialog, const utils::TTFilter* filter)
{
    // The cast gives null both for a missing filter and for one that is not a tables filter;
    // either way the values are empty.
    const auto* tables = dynamic_cast<const utils::TTFilterTables*>(filter);
    if (!tables)
        return CStringUtf8();
    if (tables->m_minBuyInTypes.empty())
        return dialog.getText("dlg.table-buy-in-panel.chk-all");
    return utils::joinValues(tables->m_minBuyInTypes, ", ",
                             [&dialog](int32_t v)
                             {
                                 std::string id;
                                 const char* textId = tableStakeTextId(v, "dlg.table-buy-in-panel.", id);
                                 return textId ? dialog.getText(textId) : CStringUtf8();
                             });
}

// Sizes need no text ids: a filter with the sizes 6 and 9 gives "6, 9", and an empty set gives the
// text for any size. Table and sit-and-go panels both use it.
CStringUtf8 sizesValues(const gui::IPokerDialog& dialog, const utils::TTFilter* filter)
{
    if (!filter)
        return CStringUtf8();
    if (filter->m_maxPlayers.empty())
        return dialog.getText("dlg.table-size-panel.chk-any");
    return utils::joinValues(filter->m_maxPlayers, ", ");
}

} // namespace

CStringUtf8 CTablesFilterPanel::buyInButtonText() const
{
    return formatCaption("dlg.tables-filter-panel.btn-buy-in", minBuyInValues(*this, m_filter));
}

CStringUtf8 CTablesFilterPanel::playersButtonText() const
{
    return formatCaption("dlg.tables-filter-panel.btn-players", sizesValues(*this, m_filter));
}

CChineseTablesFilterPanel::CChineseTablesFilterPanel(cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump,
                                                     FilterChanged onFilterChanged)
    : CTablesFilterPanel(session, pump, std::move(onFilterChanged), 0, true)
{
    addLabel("/lbl_unit", "dlg.tables-filter-panel.lbl-unit");
    addLabel("/lbl_players", "dlg.tables-filter-panel.lbl-players");
    // Here the blinds, buy-in and players buttons are required, so they are loaded without asking
    // whether the skin has their nodes.
    addTableControls(true, true);
}

CStringUtf8 CChineseTablesFilterPanel::buyInButtonText() const
{
    // Takes the same values as the ordinary tables panel; only the surrounding format text is
    // different.
    return formatCaption("dlg.chinese-tables-filter-panel.btn-buy-in", minBuyInValues(*this, m_filter));
}

CRapidTableFilterPanel::CRapidTableFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               FilterChanged onFilterChanged)
    : CTablesFilterPanel(session, pump, std::move(onFilterChanged), 1, false)
{
    addLabel("/lbl_buy_in", "dlg.tables-filter-panel.lbl-buy-in");
    // The pop-up has one slot for a tournaments filter and one for a tables filter. This panel
    // edits tables, so the first slot stays null; the tournament panels fill them the other way
    // round.
    addOptionButton(
        "/btn_game_type", false, [this] { return gameTypeButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CGameTypeFilterPanel(m_session, m_pump, this, nullptr, m_filter, caption); });
    // This panel gets neither the players button nor the box that hides play money tables.
    addTableControls(false, false);
    addLabel("/lbl_game_type", "dlg.tournaments-filter-panel.lbl-game-type");
}

// The game types stand on the button without a format string around them, unlike the blinds and
// buy-in captions.
CStringUtf8 CRapidTableFilterPanel::gameTypeButtonText() const
{
    return tournamentGameTypeText(*this, m_filter);
}

// ---- the tournament panels

CStringUtf8 tournamentGameTypeText(const gui::IPokerDialog& dialog, const utils::TTFilter* filter)
{
    if (!filter)
        return CStringUtf8();
    if (filter->m_gameTypes.empty())
        return dialog.getText("dlg.tournament-game-type-panel.chk-any");
    // The names come from the game type converter and not from the string bundle, so the lambda
    // needs no dialog.
    return utils::joinValues(filter->m_gameTypes, ", ",
                             [](int32_t v) { return gameTypeConverter().findByValue(v).text; });
}

namespace
{

// Builds the text of the chosen states from their character codes, for both tournament panels. A
// code without a case below contributes an empty text.
CStringUtf8 stateValues(const gui::IPokerDialog& dialog, const utils::TTFilterTournaments* filter)
{
    if (!filter)
        return CStringUtf8();
    if (filter->m_tournamentStates.empty())
        return dialog.getText("dlg.tournament-state-panel.chk-all");
    return utils::joinValues(filter->m_tournamentStates, ", ",
                             [&dialog](int32_t v)
                             {
                                 switch (v)
                                 {
                                 // The codes are case-sensitive: 'D' is a completed tournament,
                                 // while 'd' further down is one that starts within a day.
                                 case 'D':
                                     return dialog.getText("dlg.tournament-state-panel.chk-completed");
                                 case 'N':
                                     return dialog.getText("dlg.tournament-state-panel.chk-sng");
                                 case 'R':
                                     return dialog.getText("dlg.tournament-state-panel.chk-running");
                                 case 'd':
                                     return dialog.getText("dlg.tournament-state-panel.chk-in-1-day");
                                 case 'h':
                                     return dialog.getText("dlg.tournament-state-panel.chk-in-1-hour");
                                 case 'l':
                                     return dialog.getText(
                                         "dlg.tournament-state-panel.chk-late-registration");
                                 default:
                                     return CStringUtf8();
                                 }
                             });
}

CStringUtf8 tournamentBuyInValues(const gui::IPokerDialog& dialog, const utils::TTFilter* filter)
{
    if (!filter)
        return CStringUtf8();
    if (filter->m_stakeTypes.empty())
        return dialog.getText("dlg.tournament-buy-in-panel.chk-all");
    return utils::joinValues(filter->m_stakeTypes, ", ",
                             [&dialog](int32_t v)
                             {
                                 // Class 5 exists only for tournaments and lies outside the range
                                 // of tableStakeTextId, which would return null for it. It is
                                 // therefore handled before the shared lookup for 1 to 4.
                                 if (v == 5)
                                     return dialog.getText("dlg.tournament-buy-in-panel.chk-freeroll");
                                 std::string id;
                                 const char* textId = tableStakeTextId(v, "dlg.tournament-buy-in-panel.", id);
                                 return textId ? dialog.getText(textId) : CStringUtf8();
                             });
}

} // namespace

// The name edit belongs to this class and not to the tables of the base, so this class also loads
// it and destroys its window. Only the state button is required; the other option buttons depend
// on the skin.
CTournamentsFilterPanel::CTournamentsFilterPanel(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump, FilterChanged onFilterChanged)
    : CPlainFilterPanelBase(session, pump, std::move(onFilterChanged), 2),
      m_edtNameFilter(scl::IEdit::createInstance(0, this))
{
    addLabel("/lbl_state", "dlg.tournaments-filter-panel.lbl-state");
    addLabel("/lbl_game_type", "dlg.tournaments-filter-panel.lbl-game-type");
    addHideBox("/chk_hide_play_money_tables", "dlg.tournaments-view-filter.chk-hide-play-money", false,
               [](utils::TTFilter& f) { return &f.m_hidePlayMoney; });
    addOptionButton(
        "/btn_state", true, [this] { return stateButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTournamentStateFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption); });
    addOptionButton(
        "/btn_buy_in", false, [this] { return buyInButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTournamentBuyInFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption); });
    addOptionButton(
        "/btn_buy_in_type", false, [this] { return buyInTypeButtonText(); },
        [this](const CStringUtf8& caption) {
            return new CTournamentBuyInTypeFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption);
        });
    addOptionButton(
        "/btn_satellite", false, [this] { return satelliteButtonText(); },
        [this](const CStringUtf8& caption) {
            return new CTournamentSatelliteFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption);
        });
    // The filter goes into the tournaments slot of the pop-up, and the tables slot stays null.
    addOptionButton(
        "/btn_game_type", false, [this] { return gameTypeButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CGameTypeFilterPanel(m_session, m_pump, this, m_filter, nullptr, caption); });
}

// The base destructor runs after the members of this class are gone and knows only its own
// controls. The edit's window therefore has to be destroyed here, while the edit object still
// exists.
CTournamentsFilterPanel::~CTournamentsFilterPanel()
{
    if (windowExists(scl::WIN(m_edtNameFilter.get())))
        scl::WIN(m_edtNameFilter.get())->destroyWindow();
}

void CTournamentsFilterPanel::destroyWindow()
{
    // destroyControls of the base does not reach the edit, so it is ended here before the base
    // class takes down the panel's window.
    if (windowExists(scl::WIN(m_edtNameFilter.get())))
        scl::WIN(m_edtNameFilter.get())->destroyWindow();
    CPlainFilterPanelBase::destroyWindow();
}

// optionButton returns null when the skin gave the button no window, so this tells whether the
// current skin offers the filter at all.
bool CTournamentsFilterPanel::hasStakesFilter() const
{
    return optionButton("/btn_buy_in") != nullptr;
}

bool CTournamentsFilterPanel::hasNameFilter() const
{
    return windowExists(scl::WIN(m_edtNameFilter.get()));
}

int CTournamentsFilterPanel::postedKind() const
{
    return cdm::CNotification::ntTournamentsFilterChanged;
}

void CTournamentsFilterPanel::loadControls()
{
    CPlainFilterPanelBase::loadControls();
    if (checkControlNode("/edt_name_filter", scl::WIN(m_edtNameFilter.get())))
    {
        // Loading sets an empty text, and a text change reported during that time would overwrite
        // the name kept in the filter. editTextChanged returns at once while this flag is set.
        m_settingName = true;
        resLoader().loadEdit(this, kNameEditId, skinPath() + "/edt_name_filter", 0, CStringUtf8(),
                             *m_edtNameFilter);
        m_edtNameFilter->setPlaceholderText(getText("dlg.mainlobby.edt-name-filter"));
        m_edtNameFilter->setMaxLength(64);
        scl::WIN(m_edtNameFilter.get())->showWindow(true);
        m_settingName = false;
    }
}

void CTournamentsFilterPanel::editTextChanged(scl::IEdit* sender)
{
    // Changes made by loadControls, changes from other controls and changes without a filter are
    // all ignored.
    if (m_settingName || !sender || scl::WIN(sender)->ctrlID() != kNameEditId || !m_filter)
        return;
    utils::TTFilterTournaments* filter = tournamentsFilter();
    if (!filter)
        return;
    // The name takes effect with each change of the text. This path only runs the callback: unlike
    // applyFilter it neither calls save() nor recomputes m_useAdvancedOptions.
    filter->m_nameFilter = scl::WIN(sender)->text();
    if (m_onFilterChanged)
        m_onFilterChanged(filter);
}

CStringUtf8 CTournamentsFilterPanel::stateButtonText() const
{
    // For a null filter or one of another type the cast gives null, and the caption is formatted
    // with empty values.
    return formatCaption("dlg.tournaments-filter-panel.btn-state",
                         stateValues(*this, dynamic_cast<const utils::TTFilterTournaments*>(m_filter)));
}

CStringUtf8 CTournamentsFilterPanel::buyInButtonText() const
{
    return formatCaption("dlg.tournaments-filter-panel.btn-buy-in", tournamentBuyInValues(*this, m_filter));
}

CStringUtf8 CTournamentsFilterPanel::buyInTypeButtonText() const
{
    CStringUtf8 values;
    if (const auto* filter = dynamic_cast<const utils::TTFilterTournaments*>(m_filter))
    {
        if (filter->m_buyInTypes.empty())
            values = getText("dlg.tournament-buy-in-type-panel.chk-all");
        else
            values =
                utils::joinValues(filter->m_buyInTypes, ", ",
                                  [this](int32_t v)
                                  {
                                      // The cases match the values the buy-in type pop-up writes:
                                      // 1 freeze-out, 2 rebuy, 3 add-on. Another value gives an
                                      // empty text.
                                      switch (v)
                                      {
                                      case 1:
                                          return getText("dlg.tournament-buy-in-type-panel.chk-freeze-out");
                                      case 2:
                                          return getText("dlg.tournament-buy-in-type-panel.chk-rebuy");
                                      case 3:
                                          return getText("dlg.tournament-buy-in-type-panel.chk-add-on");
                                      default:
                                          return CStringUtf8();
                                      }
                                  });
    }
    return formatCaption("dlg.tournaments-filter-panel.btn-buy-in-type", values);
}

CStringUtf8 CTournamentsFilterPanel::satelliteButtonText() const
{
    CStringUtf8 value;
    if (const auto* filter = dynamic_cast<const utils::TTFilterTournaments*>(m_filter))
    {
        // The satellite choice is a single value and not a set, so there is nothing to join and no
        // entry for all; 0 already means that satellites are included. Outside 0 to 2 the value
        // stays empty.
        switch (filter->m_satelliteType)
        {
        case 0:
            value = getText("dlg.tournament-satellite-panel.chk-include");
            break;
        case 1:
            value = getText("dlg.tournament-satellite-panel.chk-exclude");
            break;
        case 2:
            value = getText("dlg.tournament-satellite-panel.chk-only");
            break;
        default:
            break;
        }
    }
    return formatCaption("dlg.tournaments-filter-panel.btn-satellite", value);
}

CStringUtf8 CTournamentsFilterPanel::gameTypeButtonText() const
{
    return tournamentGameTypeText(*this, m_filter);
}

// Derives directly from the common base and not from the tournaments panel, so it has no name edit
// and no buttons for the buy-in type or satellites. The state and players buttons are required,
// the other two depend on the skin.
CSitAndGoTournamentsFilterPanel::CSitAndGoTournamentsFilterPanel(cdm::IClientSessionState* session,
                                                                 cc::CNotificationPump* pump,
                                                                 FilterChanged onFilterChanged)
    : CPlainFilterPanelBase(session, pump, std::move(onFilterChanged), 3)
{
    addLabel("/lbl_state", "dlg.tournaments-filter-panel.lbl-state");
    addLabel("/lbl_game_type", "dlg.tournaments-filter-panel.lbl-game-type");
    addLabel("/lbl_players", "dlg.tables-filter-panel.lbl-players");
    addLabel("/lbl_buy_in", "dlg.tables-filter-panel.lbl-buy-in");
    addHideBox("/chk_hide_play_money_tables", "dlg.tournaments-view-filter.chk-hide-play-money", false,
               [](utils::TTFilter& f) { return &f.m_hidePlayMoney; });
    addOptionButton(
        "/btn_state", true, [this] { return stateButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTournamentStateFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption); });
    addOptionButton(
        "/btn_game_type", false, [this] { return tournamentGameTypeText(*this, m_filter); },
        [this](const CStringUtf8& caption)
        { return new CGameTypeFilterPanel(m_session, m_pump, this, m_filter, nullptr, caption); });
    addOptionButton(
        "/btn_buy_in", false, [this] { return buyInButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CTournamentBuyInFilterPanel(m_session, m_pump, this, tournamentsFilter(), caption); });
    // The pop-up edits the sizes in the same filter from which sizesValues builds the caption, so
    // the button shows the new choice as soon as applyFilter renews the captions.
    addOptionButton(
        "/btn_players", true, [this] { return playersButtonText(); },
        [this](const CStringUtf8& caption)
        { return new CSitAndGoTableSizeFilterPanel(m_session, m_pump, this, m_filter, caption); });
}

// The kind differs from that of the table panels, so a hide box clicked here does not make those
// panels refresh through queueNotification.
int CSitAndGoTournamentsFilterPanel::postedKind() const
{
    return cdm::CNotification::ntTournamentsFilterChanged;
}

CStringUtf8 CSitAndGoTournamentsFilterPanel::stateButtonText() const
{
    return formatCaption("dlg.tournaments-filter-panel.btn-state",
                         stateValues(*this, dynamic_cast<const utils::TTFilterTournaments*>(m_filter)));
}

CStringUtf8 CSitAndGoTournamentsFilterPanel::playersButtonText() const
{
    return formatCaption("dlg.tables-filter-panel.btn-players", sizesValues(*this, m_filter));
}

CStringUtf8 CSitAndGoTournamentsFilterPanel::buyInButtonText() const
{
    return formatCaption("dlg.tournaments-filter-panel.btn-buy-in", tournamentBuyInValues(*this, m_filter));
}

} // namespace Poker::forms
