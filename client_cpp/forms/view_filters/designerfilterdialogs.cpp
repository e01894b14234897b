/*
 * Shows the values of a filter object in one of three forms and writes the chosen ones back when
 * OK is clicked; until then the filter is not touched. A constructor builds the form, sets its
 * texts, fills the combos, selects the stored values, closes gaps left by hidden controls and ends
 * with finish, which scales the layout, so controls must be moved before that call. The
 * tournaments and sit-and-go dialogs share function templates that need the same control names in
 * both forms. The filter is a borrowed pointer that may be null; otherwise it must outlive the
 * dialog's use.
 */
#include "forms/view_filters/designerfilterdialogs.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/view_filters/filterdialogconfig.h"
#include "ui_csitandgoviewfilterdialog.h"
#include "ui_ctablesviewfilterdialog.h"
#include "ui_ctournamentsviewfilterdialog.h"
#include "utils/combolists.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"
#include "utils/widgetutils.h"

#include <QIntValidator>

#include <array>

namespace Poker::forms
{

namespace
{

// The lists of the given data model's configuration, else the filter dialogs' lists.
std::unique_ptr<IFilterDialogLists> listsOf(cdm::CClientDataModel* model)
{
    // Asks the configured functions anew at each call, so it holds no list or pointer of its own.
    struct CInstalled : IFilterDialogLists
    {
        std::vector<uint32_t> tableSeats() const override { return configuredTableSeats(); }
        std::vector<uint32_t> tableSpeeds() const override { return configuredTableSpeeds(); }
        std::vector<uint32_t> tournamentMaxPlayers() const override
        {
            return configuredTournamentMaxPlayers();
        }
    };
    // CMiniConfigLists keeps only a reference to the configuration, so the returned object must
    // not outlive the model.
    if (model)
        return std::make_unique<CMiniConfigLists>(model->miniConfig());
    return std::make_unique<CInstalled>();
}

// Copies element by element because uint32_t and unsigned need not be the same type, and vectors
// of different types do not convert.
std::vector<unsigned> asUnsigned(const std::vector<uint32_t>& values)
{
    return std::vector<unsigned>(values.begin(), values.end());
}

// The current item's data; 0 without a current item.
int64_t chosen(QComboBox* combo)
{
    // Negative data is raised to 0 because callers cast the result to unsigned types, where -1
    // would turn into 4294967295 or more.
    const int64_t value = utils::comboCurrentData(combo);
    return value < 0 ? 0 : value;
}

using CRadios = std::array<QRadioButton*, 4>;

// The radio whose value is the given one, else the first (the not-set one).
void checkRadioOf(const CRadios& radios, const std::array<int32_t, 4>& values, int32_t value)
{
    // Slot 0 is the fallback, so the loop starts at 1. With kPotValues, 'U' matches index 2 and
    // checks the third radio, while an unknown letter leaves the first one checked.
    QRadioButton* checked = radios[0];
    for (size_t i = 1; i < radios.size(); ++i)
        if (values[i] == value)
            checked = radios[i];
    checked->setChecked(true);
}

// The reverse of checkRadioOf. Radios and values are paired by index, so both arrays must be in
// the same order. With the first radio checked, or none, the result is 0.
int32_t checkedRadioValue(const CRadios& radios, const std::array<int32_t, 4>& values)
{
    for (size_t i = 1; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            return values[i];
    return 0;
}

// The order follows the radios as the callers list them: none, fixed, unlimited, pot limit.
// Reordering one side alone would store the wrong letter.
constexpr std::array<int32_t, 4> kPotValues = {0, 'F', 'U', 'P'};
// Pairs with the scoring radios none, 16, 24 and 26. These letters go into the same filter field
// as the pot letters, and the game type decides which table is used.
constexpr std::array<int32_t, 4> kScoringValues = {0, 'O', 'T', 'W'};

// The frame's last steps: the long-text widening, the scaling and centring. The widened
// controls' fixed widths are released so that the scaling reaches them, and the two buttons, which
// the widening pushes apart and past the left edge, are centred side by side.
void finish(QDialog* dialog, QPushButton* ok, QPushButton* cancel, int labelExtra)
{
    if (CDesignerDialogFrame::isLongTextLanguage())
    {
        utils::resizeFilterForLongLocale(dialog, labelExtra, 40, 0);
        for (QWidget* child : dialog->findChildren<QWidget*>())
        {
            // Equal minimum and maximum widths mark a fixed-width control; others can already be
            // resized and are left alone.
            if (child->isWindow() || child->minimumWidth() != child->maximumWidth())
                continue;
            // The width is read before the limits are lifted and set again afterwards, so the
            // control keeps its widened size but is no longer tied to it.
            const int width = child->width();
            child->setMinimumWidth(0);
            child->setMaximumWidth(QWIDGETSIZE_MAX);
            child->resize(width, child->height());
        }
        constexpr int gap = 8;
        // In a dialog 300 wide with two buttons of 80, left is (300 - 80 - 8 - 80) / 2 = 66 and
        // Cancel starts at 154, which leaves 66 free on the right too.
        const int left = (dialog->width() - ok->width() - gap - cancel->width()) / 2;
        ok->move(left, ok->y());
        cancel->move(left + ok->width() + gap, cancel->y());
    }
    // Runs last so that it works on the final positions, in long-text languages as well as in the
    // others.
    CDesignerDialogFrame::scaleAndCenter(dialog);
}

// The title, the speed and pot-type texts and Cancel all three forms share, then the form's own.
template <typename TUi>
void applyFilterTexts(QDialog* dialog, const char* titleId, TUi& ui, std::initializer_list<CDesignerText> own)
{
    CDesignerDialogFrame::applyTexts(dialog, titleId,
                                     {{ui.m_stSpeed, "dlg.tables-view-filter.caption.speed"},
                                      {ui.m_stPotType, "dlg.tables-view-filter.caption.pot.type"},
                                      {ui.m_rbNone, "dlg.tables-view-filter.caption.pot.any"},
                                      {ui.m_rbFixed, "dlg.tables-view-filter.caption.pot.fixed"},
                                      {ui.m_rbUnlimited, "dlg.tables-view-filter.caption.pot.unlimited"},
                                      {ui.m_rbPotLimit, "dlg.tables-view-filter.caption.pot.pot-limit"},
                                      {ui.m_btnCancel, "common-string.button.cancel"}});
    CDesignerDialogFrame::applyTexts(dialog, nullptr, own);
}

// The texts of the tournaments and sit-and-go forms.
template <typename TUi> void applyTournamentTexts(QDialog* dialog, const char* titleId, TUi& ui)
{
    // Covers only the controls both forms have; the sit-and-go constructor adds the text of its
    // players label itself.
    applyFilterTexts(dialog, titleId, ui,
                     {{ui.m_stGameType, "dlg.tournaments-view-filter.caption.game-type"},
                      {ui.m_chkShowReg, "dlg.tournaments-view-filter.chkshowreg"},
                      {ui.m_chkHidePlayMoney, "dlg.tournaments-view-filter.chk-hide-play-money"},
                      {ui.m_btnOk, "dlg.tournaments-view-filter.caption.btn-ok"}});
}

// The tournaments and sit-and-go forms share their game type, speed, pot type and boxes.
template <typename TUi>
void initTournamentControls(TUi& ui, const IFilterDialogLists& lists, utils::TTFilterTournaments& f)
{
    // Each combo is filled before its stored value is selected, because the selection looks for an
    // item that carries this data.
    utils::fillComboWithEnumValues(ui.m_cmbGameType, true);
    utils::selectComboItemByData(ui.m_cmbGameType, f.firstGameType(), 0);
    utils::fillGameSpeedCombo(ui.m_cmbSpeed, true, asUnsigned(lists.tableSpeeds()));
    utils::selectComboItemByData(ui.m_cmbSpeed, f.firstBaseTimeout(), 0);
    checkRadioOf({ui.m_rbNone, ui.m_rbFixed, ui.m_rbUnlimited, ui.m_rbPotLimit}, kPotValues,
                 f.firstPotType());
    ui.m_chkShowReg->setChecked(f.m_showReg);
    ui.m_chkHidePlayMoney->setChecked(f.m_hidePlayMoney);
}

// Without its play-money box the buttons move up into its place.
template <typename TUi> void hidePlayMoneyBox(QDialog* dialog, TUi& ui)
{
    ui.m_chkHidePlayMoney->hide();
    // With the box at y 200 the buttons go to 206. If they are 23 high, bottom() is 228, since
    // QRect counts the last row inside, and the dialog becomes 228 + 1 + 7 = 236 high. These are
    // unscaled form units, so this must run before finish.
    const int y = ui.m_chkHidePlayMoney->y() + 6;
    ui.m_btnOk->move(ui.m_btnOk->x(), y);
    ui.m_btnCancel->move(ui.m_btnCancel->x(), y);
    dialog->setFixedHeight(ui.m_btnOk->geometry().bottom() + 1 + 7);
}

// Writes the shared choices straight into the filter, so a caller must do its refusing checks
// before this call.
template <typename TUi> void applyTournamentControls(TUi& ui, utils::TTFilterTournaments& f)
{
    f.setGameType(static_cast<int32_t>(chosen(ui.m_cmbGameType)));
    f.setBaseTimeout(static_cast<uint32_t>(chosen(ui.m_cmbSpeed)));
    f.setPotType(
        checkedRadioValue({ui.m_rbNone, ui.m_rbFixed, ui.m_rbUnlimited, ui.m_rbPotLimit}, kPotValues));
    f.m_showReg = ui.m_chkShowReg->isChecked();
    // With m_useMoneyType set the box is hidden and its state is ignored: a stored true becomes
    // false on OK.
    f.m_hidePlayMoney = f.m_useMoneyType ? false : ui.m_chkHidePlayMoney->isChecked();
}

} // namespace

// ---- CTablesViewFilterDialog

CTablesViewFilterDialog::CTablesViewFilterDialog(cdm::CClientDataModel* model, utils::TTFilterTables* filter,
                                                 QWidget* parent, int gameType)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTablesViewFilterDialog>()), m_model(model),
      m_filter(filter), m_gameType(gameType)
{
    Ui::CTablesViewFilterDialog& ui = *m_ui;
    ui.setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    // The form contains both radio groups. This one answer decides which is shown here and which
    // value table fills it below.
    const bool chinese = isChinese();
    for (QWidget* w : {ui.m_rbScoringNone, ui.m_rbScoring16, ui.m_rbScoring24, ui.m_rbScoring26})
        w->setVisible(chinese);
    for (QWidget* w : {ui.m_rbNone, ui.m_rbFixed, ui.m_rbUnlimited, ui.m_rbPotLimit})
        w->setVisible(!chinese);
    applyFilterTexts(this, "dlg.tables-view-filter.caption", ui,
                     {{ui.m_stMaxPlayers, "dlg.tables-view-filter.caption.max-players"},
                      {ui.m_rbScoringNone, "dlg.tables-view-filter.caption.pot.scoring-none"},
                      {ui.m_rbScoring16, "dlg.tables-view-filter.caption.pot.scoring16"},
                      {ui.m_rbScoring24, "dlg.tables-view-filter.caption.pot.scoring24"},
                      {ui.m_rbScoring26, "dlg.tables-view-filter.caption.pot.scoring26"},
                      {ui.m_chkHideFull, "dlg.tables-view-filter.chkhidefull"},
                      {ui.m_chkHideEmpty, "dlg.tables-view-filter.chk-hide-empty"},
                      {ui.m_chkHidePlayMoney, "dlg.tables-view-filter.chk-hide-play-money"},
                      {ui.m_btnOk, "dlg.tables-view-filter.caption.btn-ok"}});
    const std::unique_ptr<IFilterDialogLists> lists = listsOf(m_model);
    utils::fillSeatsCombo(ui.m_cmbMaxPlayers, true, asUnsigned(lists->tableSeats()), 'H');
    utils::fillGameSpeedCombo(ui.m_cmbSpeed, true, asUnsigned(lists->tableSpeeds()));
    // Without a filter the combos are still filled, but no stored value is selected and OK writes
    // nothing.
    if (m_filter)
    {
        utils::selectComboItemByData(ui.m_cmbMaxPlayers, static_cast<int64_t>(m_filter->firstMaxPlayers()),
                                     0);
        utils::selectComboItemByData(ui.m_cmbSpeed, m_filter->firstBaseTimeout(), 0);
        // Both groups read the same field. A scoring letter such as 'O' is not in kPotValues, so
        // when the dialog opens for a game with pot radios it falls back to the first one.
        if (chinese)
            checkRadioOf({ui.m_rbScoringNone, ui.m_rbScoring16, ui.m_rbScoring24, ui.m_rbScoring26},
                         kScoringValues, m_filter->m_potTypeAdvancedOption);
        else
            checkRadioOf({ui.m_rbNone, ui.m_rbFixed, ui.m_rbUnlimited, ui.m_rbPotLimit}, kPotValues,
                         m_filter->m_potTypeAdvancedOption);
        ui.m_chkHideFull->setChecked(m_filter->m_hideFull);
        ui.m_chkHideEmpty->setChecked(m_filter->m_hideEmpty);
        ui.m_chkHidePlayMoney->setChecked(m_filter->m_hidePlayMoney);
        // Must come before closeGroupGap, which checks whether this box is hidden to find the last
        // control above the buttons.
        if (m_filter->m_useMoneyType)
            ui.m_chkHidePlayMoney->hide();
    }
    // Of the types in isChinese only 'N' is not listed here, so it alone keeps the group with the
    // scoring radios. 'H' is listed although isChinese is false for it.
    if (m_gameType == 'F' || m_gameType == 'H' || m_gameType == 'I' || m_gameType == 'L' ||
        m_gameType == 'M' || m_gameType == 'U')
        closeGroupGap();
    finish(this, m_ui->m_btnOk, m_ui->m_btnCancel, 55);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CTablesViewFilterDialog::~CTablesViewFilterDialog() = default;

// Depends only on m_gameType, which stays as constructed, so OK reads the same radio group that
// the constructor showed.
bool CTablesViewFilterDialog::isChinese() const
{
    return m_gameType == 'F' || m_gameType == 'I' || m_gameType == 'L' || m_gameType == 'M' ||
           m_gameType == 'N' || m_gameType == 'U';
}

// Removes the pot-type group and moves the controls below it up. It also sets m_groupHidden, which
// makes OK leave the stored pot or scoring choice alone.
void CTablesViewFilterDialog::closeGroupGap()
{
    Ui::CTablesViewFilterDialog& ui = *m_ui;
    m_groupHidden = true;
    ui.m_stPotType->hide();
    // Measured before anything moves, as the first move changes the distance. With the group at y
    // 80 and the boxes at 150 and 172, step is 22 and the boxes land at 80 and 102, with the
    // play-money box at 124.
    const int step = ui.m_chkHideEmpty->y() - ui.m_chkHideFull->y();
    ui.m_chkHideFull->move(ui.m_chkHideFull->x(), ui.m_stPotType->y());
    ui.m_chkHideEmpty->move(ui.m_chkHideEmpty->x(), ui.m_chkHideFull->y() + step);
    QWidget* last = ui.m_chkHideEmpty;
    // Uses isHidden because the dialog is not on screen yet during construction, when isVisible
    // would be false for its controls.
    if (!ui.m_chkHidePlayMoney->isHidden())
    {
        ui.m_chkHidePlayMoney->move(ui.m_chkHidePlayMoney->x(), ui.m_chkHideEmpty->y() + step);
        last = ui.m_chkHidePlayMoney;
    }
    // The + 1 steps past the last row that bottom() reports, and 7 is the gap. A last box at y 124
    // and 17 high has its bottom at 140, so the buttons go to 148.
    const int y = last->geometry().bottom() + 1 + 7;
    ui.m_btnOk->move(ui.m_btnOk->x(), y);
    ui.m_btnCancel->move(ui.m_btnCancel->x(), y);
    setFixedHeight(ui.m_btnOk->geometry().bottom() + 1 + 7);
}

// Qt connects this slot by its name when setupUi runs, so renaming the slot or the button would
// silently break the click. The same holds for the other on_ slots here.
void CTablesViewFilterDialog::on_m_btnOk_clicked()
{
    Ui::CTablesViewFilterDialog& ui = *m_ui;
    if (m_filter)
    {
        m_filter->setMaxPlayers(static_cast<uint64_t>(chosen(ui.m_cmbMaxPlayers)));
        m_filter->setBaseTimeout(static_cast<uint32_t>(chosen(ui.m_cmbSpeed)));
        // A hidden choice is kept as stored.
        if (!m_groupHidden)
            m_filter->m_potTypeAdvancedOption =
                isChinese() ? checkedRadioValue(
                                  {ui.m_rbScoringNone, ui.m_rbScoring16, ui.m_rbScoring24, ui.m_rbScoring26},
                                  kScoringValues)
                            : checkedRadioValue(
                                  {ui.m_rbNone, ui.m_rbFixed, ui.m_rbUnlimited, ui.m_rbPotLimit}, kPotValues);
        m_filter->m_hideFull = ui.m_chkHideFull->isChecked();
        m_filter->m_hideEmpty = ui.m_chkHideEmpty->isChecked();
        m_filter->m_hidePlayMoney = m_filter->m_useMoneyType ? false : ui.m_chkHidePlayMoney->isChecked();
    }
    accept();
}

// Nothing has been written to the filter at this point, so there is nothing to undo.
void CTablesViewFilterDialog::on_m_btnCancel_clicked()
{
    reject();
}

// ---- CTournamentsViewFilterDialog

CTournamentsViewFilterDialog::CTournamentsViewFilterDialog(cdm::CClientDataModel* model,
                                                           utils::TTFilterTournaments* filter,
                                                           QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTournamentsViewFilterDialog>()), m_model(model),
      m_filter(filter)
{
    Ui::CTournamentsViewFilterDialog& ui = *m_ui;
    ui.setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    applyTournamentTexts(this, "dlg.tournaments-view-filter.caption", ui);
    // The combos are filled inside initTournamentControls, so here, unlike in the tables dialog,
    // this too happens only with a filter.
    if (m_filter)
    {
        // The temporary lists object lives until the end of this full statement, long enough for
        // the call that takes it by reference.
        initTournamentControls(ui, *listsOf(m_model), *m_filter);
        if (m_filter->m_useMoneyType)
            hidePlayMoneyBox(this, ui);
    }
    finish(this, m_ui->m_btnOk, m_ui->m_btnCancel, 45);
}

CTournamentsViewFilterDialog::~CTournamentsViewFilterDialog() = default;

void CTournamentsViewFilterDialog::on_m_btnOk_clicked()
{
    if (m_filter)
        applyTournamentControls(*m_ui, *m_filter);
    accept();
}

void CTournamentsViewFilterDialog::on_m_btnCancel_clicked()
{
    reject();
}

// ---- CSitAndGoViewFilterDialog

CSitAndGoViewFilterDialog::CSitAndGoViewFilterDialog(cdm::CClientDataModel* model,
                                                     utils::TTFilterSitAngGoTournaments* filter,
                                                     int myTournaments, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CSitAndGoViewFilterDialog>()), m_model(model),
      m_filter(filter), m_myTournaments(myTournaments),
      m_maxPlayers(filter ? static_cast<int>(filter->firstMaxPlayers()) : 0),
      m_validator(std::make_unique<QIntValidator>(0, 10))
{
    Ui::CSitAndGoViewFilterDialog& ui = *m_ui;
    ui.setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    applyTournamentTexts(this,
                         m_myTournaments ? "dlg.sit-and-go-view-filter.caption.my-tournaments"
                                         : "dlg.sit-and-go-view-filter.caption",
                         ui);
    CDesignerDialogFrame::applyTexts(this, nullptr,
                                     {{ui.m_stMaxPlayers, "dlg.sit-and-go-view-filter.caption.num-players"}});
    const std::unique_ptr<IFilterDialogLists> lists = listsOf(m_model);
    const std::vector<uint32_t> sizes = lists->tournamentMaxPlayers();
    // Exactly one of the two player controls is shown: the combo when sizes are configured, the
    // number edit when there are none.
    ui.m_cmbMaxPlayers->setVisible(!sizes.empty());
    ui.m_eMaxPlayers->setVisible(sizes.empty());
    // setValidator does not take ownership; m_validator keeps the object, which is why the
    // destructor detaches it.
    ui.m_eMaxPlayers->setValidator(m_validator.get());
    // In the edit case, setText triggers the textChanged slot, which parses the number back into
    // m_maxPlayers; a stored 6 becomes "6" and then 6 again.
    if (!sizes.empty())
    {
        utils::fillNumbersCombo(ui.m_cmbMaxPlayers, true, asUnsigned(sizes));
        utils::selectComboItemByData(ui.m_cmbMaxPlayers, m_maxPlayers, 0);
    }
    else
        ui.m_eMaxPlayers->setText(QString::number(m_maxPlayers));
    if (m_filter)
    {
        // The sit-and-go filter is passed as its tournament base, so only the shared choices are
        // set here; the player count was handled above.
        initTournamentControls(ui, *lists, *m_filter);
        if (m_filter->m_useMoneyType)
            hidePlayMoneyBox(this, ui);
    }
    finish(this, m_ui->m_btnOk, m_ui->m_btnCancel, 55);
}

// This body runs while m_ui and m_validator both still exist. The members are destroyed next, and
// the child widgets only later, in the base class destructor.
CSitAndGoViewFilterDialog::~CSitAndGoViewFilterDialog()
{
    // The edit goes with the form; it must not keep the validator after it.
    m_ui->m_eMaxPlayers->setValidator(nullptr);
}

// Text that is empty, not a number or too large for an int counts as 0. The range is not checked
// here: "12" gives 12, and the OK slot is what refuses it.
void CSitAndGoViewFilterDialog::on_m_eMaxPlayers_textChanged(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    m_maxPlayers = ok ? value : 0;
}

void CSitAndGoViewFilterDialog::on_m_btnOk_clicked()
{
    // A number beyond the edit's range (the validator lets it through while typing) is refused.
    QLineEdit* edit = m_ui->m_eMaxPlayers;
    // Applies only when the edit is the control in use. Empty text passes and is stored as 0. The
    // return comes before any write, so a refused number leaves the dialog open and the filter
    // unchanged.
    if (!edit->isHidden() && !edit->text().isEmpty() && !edit->hasAcceptableInput())
    {
        edit->setFocus();
        edit->selectAll();
        return;
    }
    if (m_filter)
    {
        applyTournamentControls(*m_ui, *m_filter);
        const bool listed = !listsOf(m_model)->tournamentMaxPlayers().empty();
        // With a list the combo decides, and m_maxPlayers is only the value the dialog started
        // with.
        const int64_t value = listed ? chosen(m_ui->m_cmbMaxPlayers) : m_maxPlayers;
        // m_maxPlayers is a signed int, and a negative value cast directly to uint64_t would
        // become a huge player count.
        m_filter->setMaxPlayers(static_cast<uint64_t>(value < 0 ? 0 : value));
    }
    accept();
}

void CSitAndGoViewFilterDialog::on_m_btnCancel_clicked()
{
    reject();
}

} // namespace Poker::forms
