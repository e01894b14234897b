/*
 * Takes a hand number from the player, refuses 0 and asks the hand-history services for that
 * hand's report. runHandNumberDialog tries the skinned dialog first and goes on to the Designer
 * one if the skin node is absent or an exception comes out. Both start from the number in the
 * settings store but finish differently: the skinned dialog sends the request and stores the
 * number itself in formClosed, while the Designer dialog leaves the request to the opener and
 * stores its number in the destructor.
 */
#include "forms/handhistory/chandnumberdialog.h"

#include "forms/designer/cdesignerdialogframe.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/handhistory/handhistoryservices.h"

#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"

#include "ui_chandbynumberdialog.h"

#include <QIntValidator>
#include <QMessageBox>
#include <cerrno>
#include <cstdlib>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_handNumberLogger("Forms.HandNumber");
constexpr const char* kLastGameIdKey = "LastGameID";
constexpr unsigned kNumberButtonFlags = 0x0B;

} // namespace

uint32_t lastGameId()
{
    return cc::CAppSettings().getUInt(kLastGameIdKey, 0);
}

void storeLastGameId(uint32_t gameId)
{
    cc::CAppSettings().setUInt(kLastGameIdKey, gameId);
}

// --- the skinned dialog ---------------------------------------------------------------------------

CHandNumberDialog::CHandNumberDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false), m_number(lastGameId()),
      m_lblHand(scl::IStatic::createInstance(0, nullptr)), m_edtNumber(scl::IEdit::createInstance(0, this)),
      m_btnSearch(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    m_closeOnEscape = true;
}

CHandNumberDialog::~CHandNumberDialog()
{
    // The child windows go while the unique_ptr members still hold the controls; the qualified
    // name states that no override of a derived class runs from here.
    CHandNumberDialog::destroyWindow();
}

gui::CResLoader& CHandNumberDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CHandNumberDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CHandNumberDialog::captionText() const
{
    return getText("dlg.game-history.lbl-caption");
}

// The base loads first, then the controls under skinPath(). The label is loaded only if its node
// passes checkControlNode; the edit and both buttons are loaded unconditionally.
void CHandNumberDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.game-history.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (checkControlNode("/lbl-hand", scl::WIN(m_lblHand.get())))
        loader.loadStatic(this, -1, path + "/lbl-hand", 0, getText("dlg.game-history.lbl-request-number"),
                          *m_lblHand);
    loader.loadEdit(this, kNumberEditId, path + "/edit-number", 0, CStringUtf8(), *m_edtNumber);
    // The lower bound is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int literal.
    m_edtNumber->setIntValidator(true, "en", -2147483647 - 1, 2147483647);
    loader.loadButton(this, kSearchId, path + "/button-search", kNumberButtonFlags,
                      getText("dlg.game-history.btn-open"), *m_btnSearch);
    loader.loadButton(this, kCloseId, path + "/button-close", kNumberButtonFlags,
                      getText("dlg.game-history.btn-close"), *m_btnClose);
    // This comes last because updateData does nothing until the edit has its window.
    updateData(false);
}

void CHandNumberDialog::InitDialog()
{
    // A false result means the start did not succeed, so the controls are left alone.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    gui::CWidgetPokerDialog::EnableControls();
    selectNumber();
}

void CHandNumberDialog::selectNumber()
{
    if (!scl::WIN(m_edtNumber.get())->isWindow())
        return;
    scl::WIN(m_edtNumber.get())->setFocus();
    m_edtNumber->selectAll();
}

// Moves the number between m_number and the field: false writes the field, true reads it. The
// round trip keeps all 32 bits: 4294967295 is shown as -1, and -1 is read back as 4294967295. On a
// failed read m_number keeps its old value. Without a window it returns false and shows no
// warning.
bool CHandNumberDialog::updateData(bool save)
{
    if (!isWindow() || !scl::WIN(m_edtNumber.get())->isWindow())
        return false;
    if (!save)
    {
        // A number above the signed range shows as its signed twin (the field's range).
        scl::WIN(m_edtNumber.get())->setText(CStringUtf8::fromInt32(static_cast<int32_t>(m_number)));
        return true;
    }
    const std::string text = scl::WIN(m_edtNumber.get())->text().c_str();
    // Base 10, the whole text, within 32 bits signed.
    char* end = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    const long long value = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
    // The end test refuses trailing characters such as "12a", errno catches what overflows long
    // long, and the range test catches the rest: 2147483648 parses but is refused. Empty text
    // never reaches strtoll, so end is still null then.
    const bool valid = !text.empty() && end != nullptr && *end == '\0' && errno == 0 &&
                       value >= -2147483648LL && value <= 2147483647LL;
    if (!valid)
    {
        showWarning(getText("error-message.dialog-data.incorrect-value-entered"), "Kav Poker");
        selectNumber();
        return false;
    }
    // A negative number is sent as the unsigned number of the same bits.
    m_number = static_cast<uint32_t>(static_cast<int32_t>(value));
    return true;
}

// Zero passes updateData as a valid integer and is refused here. By then m_number is already 0,
// but the dialog stays open and formClosed stores a number only after a search.
bool CHandNumberDialog::checkData()
{
    if (m_number != 0)
        return true;
    showWarning(getText("dlg.game-history.lbl-enter-correct-id"), "Kav Poker");
    selectNumber();
    return false;
}

// Holds the dialog open on Search until the field gives a usable number; any other result closes
// without reading the field. The && keeps a failed read from showing a second warning.
bool CHandNumberDialog::formMayClose()
{
    if (modalResult() != kSearchId)
        return true;
    return updateData(true) && checkData();
}

void CHandNumberDialog::formClosed(int result)
{
    if (result == kSearchId)
    {
        // Relies on formMayClose having put the checked number into m_number. The cast fixes which
        // base subobject's address is passed as the requester; with several bases, a plain this
        // could convert to a different address.
        if (IHandHistoryServices* services = handHistoryServices(notificationSink().dataModelPtr()))
            services->requestGameReport(m_number, static_cast<cc::IQueuedNotificationSink*>(this));
        storeLastGameId(m_number);
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

void CHandNumberDialog::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_lblHand.get()), scl::WIN(m_edtNumber.get()),
                            scl::WIN(m_btnSearch.get()), scl::WIN(m_btnClose.get())})
        if (w != nullptr && w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CHandNumberDialog::buttonClicked(scl::IButton* button)
{
    // The control ids double as modal results, which is how formMayClose and formClosed recognise
    // a search. A null button gives -1, which matches neither id.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    if (id == kSearchId || id == kCloseId)
        closeDialog(id);
}

// --- the Designer dialog --------------------------------------------------------------------------

CHandByNumberDialog::CHandByNumberDialog(QWidget* parent)
    : QDialog(parent), m_number(lastGameId()), m_ui(std::make_unique<Ui::CHandByNumberDialog>())
{
    m_ui->setupUi(this);
    m_ui->m_edHandNumber->setValidator(new QIntValidator(m_ui->m_edHandNumber));
    CDesignerDialogFrame::fixWindow(this);
    CDesignerDialogFrame::applyTexts(this, "dlg.game-history.caption",
                                     {{m_ui->m_lblHandNumber, "dlg.game-history.lbl-request-number"},
                                      {m_ui->m_btnOk, "dlg.game-history.btn-open"},
                                      {m_ui->m_btnCancel, "dlg.game-history.btn-close"}});
    m_ui->m_edHandNumber->setText(QString::number(m_number));
    m_ui->m_edHandNumber->selectAll();
    CDesignerDialogFrame::scaleAndCenter(this);
}

CHandByNumberDialog::~CHandByNumberDialog()
{
    // m_number changes only in the OK slot after a successful check, so Cancel writes back the
    // number read at construction.
    storeLastGameId(m_number);
}

bool CHandByNumberDialog::checkNumber(uint32_t number)
{
    if (number != 0)
        return true;
    const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    const char* id = "dlg.game-history.lbl-enter-correct-id";
    // If the bundle has no such text, the key itself is shown, so the warning is never blank.
    QMessageBox::warning(this, QStringLiteral("Kav Poker"),
                         bundle.hasKey(id) ? scl::toQString(bundle.getText(id)) : QString::fromLatin1(id),
                         QMessageBox::Ok);
    return false;
}

void CHandByNumberDialog::on_m_btnOk_clicked()
{
    bool ok = false;
    uint32_t number = m_ui->m_edHandNumber->text().toUInt(&ok, 10);
    // Text that is not an unsigned 32-bit number becomes 0 and gets the same warning as a typed 0.
    // For example, "-5" fails toUInt, although the skinned dialog accepts negative numbers.
    if (!ok)
        number = 0;
    if (!checkNumber(number))
        return;
    m_number = number;
    accept();
}

void CHandByNumberDialog::on_m_btnCancel_clicked()
{
    reject();
}

void CHandByNumberDialog::on_m_edHandNumber_textChanged(const QString& /*text*/) {}

// --- the opener -------------------------------------------------------------------------------------

void runHandNumberDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, scl::IForm* owner,
                         QWidget* ownerWidget, const void* requester)
{
    if (clientResLoader().hasNode("/search-hand"))
    {
        try
        {
            CHandNumberDialog dialog(dataModel, pump);
            dialog.doModal(owner);
            // Leaves after the skinned dialog whatever its result, so closing it does not bring up
            // the second one.
            return;
        }
        catch (const std::exception& e)
        {
            // The failed dialog is already destroyed by stack unwinding here. Control then falls
            // through to the Designer dialog.
            LUM_LOG_WARN(s_handNumberLogger,
                         CStringUtf8("The skinned hand-number dialog failed: ") + e.what());
        }
    }
    CHandByNumberDialog dialog(ownerWidget);
    // The request goes out before the dialog leaves scope, so it precedes the storing of the
    // number in the destructor.
    if (dialog.exec() == QDialog::Accepted)
        if (IHandHistoryServices* services = handHistoryServices(dataModel))
            services->requestGameReport(dialog.number(), requester);
}

} // namespace Poker::forms
