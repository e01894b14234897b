/*
 * Lets the player switch quick seating and auto-rebuy on or off and set their amounts in big
 * blinds. LoadSkin takes the stored options into the boxes and members, updateData moves the
 * amounts between members and edits, and storeValues hands the result back to the application
 * options. The page saves through saveOptions when the options dialog asks it, or through
 * formMayClose and formClosed when it closes with result 1. The row tables, the control arrays and
 * the local member arrays share one order, so they have to be changed together.
 */
#include "forms/options/cquickseatingandautorebuydialog.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "config/clocalizedstringbundle.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"
#include "scl/ui/iform.h"

#include <climits>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Ties an amount edit's skin path, relative to the page's own node, to its control id.
struct CSeatingAmountRow
{
    const char* path;
    int id;
};
// Row i describes m_edits[i] and also the i-th entry of the members arrays in LoadSkin and
// updateData. A row moved here alone would put an amount into the wrong option.
const CSeatingAmountRow kAmountEdits[] = {
    {"/edt_quick_seating_amount", CQuickSeatingAndAutoRebuyDialog::kQuickSeatingAmountId},
    {"/edt_auto_rebuy_min_limit", CQuickSeatingAndAutoRebuyDialog::kAutoRebuyMinLimitId},
    {"/edt_auto_rebuy_amount", CQuickSeatingAndAutoRebuyDialog::kAutoRebuyAmountId}};

struct CSeatingLabelRow
{
    const char* path;
    const char* textId;
};
// Row i describes m_amountLabels[i]. The first two rows belong to quick seating and the other four
// to auto-rebuy, a split that EnableControls relies on by index.
const CSeatingLabelRow kAmountLabels[] = {{"/st_quick_seating_amount", "dlg.seat-cash.st-quick-seating-amount"},
                                   {"/st_quick_seating_amount_bb", "dlg.seat-cash.st-bb"},
                                   {"/st_auto_rebuy_min_limit", "dlg.seat-cash.st-auto-rebuy-min-limit"},
                                   {"/st_auto_rebuy_min_limit_bb", "dlg.seat-cash.st-bb"},
                                   {"/st_auto_rebuy_amount", "dlg.seat-cash.st-auto-rebuy-amount"},
                                   {"/st_auto_rebuy_amount_bb", "dlg.seat-cash.st-bb"}};

} // namespace

// Only the control objects are made here; LoadSkin loads them into the page. Boxes, edits and
// buttons report their events to the page, while the statics get no listener.
CQuickSeatingAndAutoRebuyDialog::CQuickSeatingAndAutoRebuyDialog(cdm::IClientSessionState* session,
                                                                 cc::CNotificationPump* pump,
                                                                 const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_divider(scl::IStatic::createInstance(0, nullptr)),
      m_quickSeating(scl::ICheckBox::createInstance(0, this)),
      m_autoRebuy(scl::ICheckBox::createInstance(0, this)),
      m_quickSeatingInfo(scl::IStatic::createInstance(0, nullptr)),
      m_autoRebuyInfo(scl::IStatic::createInstance(0, nullptr)),
      m_autoRebuyTextInfo(scl::IStatic::createInstance(0, nullptr)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    for (auto& e : m_edits)
        e.reset(scl::IEdit::createInstance(0, this));
    for (auto& l : m_amountLabels)
        l.reset(scl::IStatic::createInstance(0, nullptr));
}

CQuickSeatingAndAutoRebuyDialog::~CQuickSeatingAndAutoRebuyDialog()
{
    // Called while the control members still exist, since it goes through all of them. In a
    // destructor the call reaches this class's own destroyWindow.
    destroyWindow();
}

// The page lives on the stack for the length of doModal, which works because the base constructor
// turns m_deleteOnClose off. Afterwards an owner that is a poker dialog is told to work out its
// enabled controls again; any other owner is left alone.
int CQuickSeatingAndAutoRebuyDialog::runAlone(scl::IForm* owner)
{
    IOptionsServices& services = optionsServices();
    CQuickSeatingAndAutoRebuyDialog page(services.session(), services.pump(), kAlonePath);
    const int result = page.doModal(owner);
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(owner))
        dialog->enableControlsNow();
    return result;
}

void CQuickSeatingAndAutoRebuyDialog::destroyWindow()
{
    std::vector<scl::IWindow*> windows{scl::WIN(m_divider.get()),       scl::WIN(m_quickSeating.get()),
                                       scl::WIN(m_autoRebuy.get()),     scl::WIN(m_quickSeatingInfo.get()),
                                       scl::WIN(m_autoRebuyInfo.get()), scl::WIN(m_autoRebuyTextInfo.get()),
                                       scl::WIN(m_btnOk.get()),         scl::WIN(m_btnCancel.get())};
    for (auto& e : m_edits)
        windows.push_back(scl::WIN(e.get()));
    for (auto& l : m_amountLabels)
        windows.push_back(scl::WIN(l.get()));
    // The children go before the page's own window. Some may have no window, such as OK and Cancel
    // when the skin has no node for them, so each is asked first.
    for (scl::IWindow* w : windows)
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CQuickSeatingAndAutoRebuyDialog::captionText() const
{
    return skinText("dlg.quick-seating-and-auto-rebuy.st-caption");
}

// Finds the edit through the row with the same index in kAmountEdits; an id outside that table
// gives null.
scl::IEdit* CQuickSeatingAndAutoRebuyDialog::edit(int controlId) const
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (kAmountEdits[i].id == controlId)
            return m_edits[i].get();
    return nullptr;
}

// The path is compared by its text and is relative to the page's node, for example
// "/st_auto_rebuy_amount". An unlisted path, such as that of an info icon, gives null.
scl::IStatic* CQuickSeatingAndAutoRebuyDialog::label(const char* path) const
{
    if (CStringUtf8(path) == "/st_auto_rebuy_text_info")
        return m_autoRebuyTextInfo.get();
    for (size_t i = 0; i < m_amountLabels.size(); ++i)
        if (CStringUtf8(path) == kAmountLabels[i].path)
            return m_amountLabels[i].get();
    return nullptr;
}

void CQuickSeatingAndAutoRebuyDialog::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    setText(skinText("dlg.quick-seating-and-auto-rebuy.caption"));
    gui::CResLoader& loader = resLoader();
    const cc::CAppGameOptions* options = services().gameOptions();
    loader.loadStatic(this, -1, controlPath("/auto-rebuy-divider"), 0, CStringUtf8(), *m_divider);
    loader.loadCheckBox(this, kQuickSeatingBoxId, controlPath("/chk_quick_seating"), 0,
                        skinText("dlg.seat-cash.chk-quick-seating"), *m_quickSeating);
    // Without application options both boxes start unticked and the amounts below start at 0.
    m_quickSeating->setCheckState(options && options->isQuickSeatingEnabled(), false);
    loader.loadCheckBox(this, kAutoRebuyBoxId, controlPath("/chk_auto_rebuy"), 0,
                        skinText("dlg.seat-cash.chk-auto-rebuy"), *m_autoRebuy);
    m_autoRebuy->setCheckState(options && options->isAutoRebuyEnabled(), false);
    loader.loadStatic(this, -1, controlPath("/st-quick-seating-info"), 0, CStringUtf8(), *m_quickSeatingInfo);
    scl::CTRL(m_quickSeatingInfo.get())->setToolTip(skinText("dlg.seat-cash.quick-seating-info"));
    loader.loadStatic(this, -1, controlPath("/st-auto-rebuy-info"), 0, CStringUtf8(), *m_autoRebuyInfo);
    scl::CTRL(m_autoRebuyInfo.get())->setToolTip(skinText("dlg.seat-cash.auto-rebuy-info"));
    loader.loadStatic(this, -1, controlPath("/st_auto_rebuy_text_info"), 0,
                      skinText("dlg.seat-cash.st-auto-rebuy-text-info"), *m_autoRebuyTextInfo);
    // Same order as kAmountEdits, because one index picks the edit, the member and the value. The
    // amounts reach the edits only with a later updateData(false).
    int64_t* members[] = {&m_quickSeatingAmount, &m_autoRebuyMinLimit, &m_autoRebuyAmount};
    const int64_t values[] = {options ? options->quickSeatingAmountInBb() : 0,
                              options ? options->autoRebuyMinLimitInBb() : 0,
                              options ? options->autoRebuyAmountInBb() : 0};
    CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (language.empty())
        language = "en";
    for (size_t i = 0; i < m_edits.size(); ++i)
    {
        loader.loadEdit(this, kAmountEdits[i].id, controlPath(kAmountEdits[i].path), 0, CStringUtf8(),
                        *m_edits[i]);
        *members[i] = values[i];
    }
    // The range lets zero and negative numbers through, so that formMayClose can refuse each with
    // a message of its own.
    for (auto& e : m_edits)
        e->setIntValidator(true, language, INT32_MIN, INT32_MAX);
    for (size_t i = 0; i < m_amountLabels.size(); ++i)
    {
        loader.loadStatic(this, -1, controlPath(kAmountLabels[i].path), 0, CStringUtf8(), *m_amountLabels[i]);
        scl::WIN(m_amountLabels[i].get())->setText(skinText(kAmountLabels[i].textId));
    }
    // The control ids 1 and 0 double as the dialog results that buttonClicked passes to
    // closeDialog.
    if (hasControlNode("/btn_ok"))
        loader.loadButton(this, 1, controlPath("/btn_ok"), 0, skinText("common-string.button.ok"), *m_btnOk);
    if (hasControlNode("/btn_cancel"))
        loader.loadButton(this, 0, controlPath("/btn_cancel"), 0, skinText("common-string.button.cancel"),
                          *m_btnCancel);
    EnableControls();
}

void CQuickSeatingAndAutoRebuyDialog::InitDialog()
{
    COptionsDialogPage::InitDialog();
    if (m_initFailed)
        return;
    updateData(false);
}

// Copies the amounts into the edits, or reads them back when save is true. Reading stops at the
// first text that is not a number: if the second edit is bad, the quick seating amount has already
// been replaced, while the two auto-rebuy amounts keep their earlier values. An edit that is not
// found is passed over.
bool CQuickSeatingAndAutoRebuyDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    int64_t* members[] = {&m_quickSeatingAmount, &m_autoRebuyMinLimit, &m_autoRebuyAmount};
    for (size_t i = 0; i < m_edits.size(); ++i)
    {
        auto* e = dynamic_cast<scl::IEdit*>(findChildWindow(kAmountEdits[i].id));
        if (!e)
            continue;
        if (save)
        {
            try
            {
                *members[i] = scl::WIN(e)->text().toInt32(10);
            }
            catch (const std::exception&)
            {
                reportIncorrectValue(kAmountEdits[i].id);
                return false;
            }
        }
        else
            scl::WIN(e)->setText(CStringUtf8::fromInt32(static_cast<int32_t>(static_cast<uint32_t>(*members[i]))));
    }
    return true;
}

// Each box governs its own group. A box without a window counts as unticked, so its group is
// disabled.
void CQuickSeatingAndAutoRebuyDialog::EnableControls()
{
    const bool quick = ticked(m_quickSeating);
    const bool rebuy = ticked(m_autoRebuy);
    // Controls that have no window yet are skipped, so this may be called before the skin is fully
    // loaded.
    const auto enable = [](scl::IWindow* w, bool on)
    {
        if (w->isWindow())
            w->setEnabled(on);
    };
    enable(scl::WIN(m_edits[0].get()), quick);
    enable(scl::WIN(m_amountLabels[0].get()), quick);
    enable(scl::WIN(m_amountLabels[1].get()), quick);
    enable(scl::WIN(m_edits[1].get()), rebuy);
    enable(scl::WIN(m_edits[2].get()), rebuy);
    for (size_t i = 2; i < m_amountLabels.size(); ++i)
        enable(scl::WIN(m_amountLabels[i].get()), rebuy);
    enable(scl::WIN(m_autoRebuyTextInfo.get()), rebuy);
}

void CQuickSeatingAndAutoRebuyDialog::checkBoxStateChanged(scl::ICheckBox*)
{
    EnableControls();
}

void CQuickSeatingAndAutoRebuyDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
        closeDialog(id);
}

// Checks only a close with result 1 while the window exists. Every edit must hold a number, but
// the sign matters only under a ticked box: with quick seating ticked, 0 gives the "empty" message
// and -5 the "negative" one, while a 0 under an unticked auto-rebuy passes. Only the first problem
// is reported.
bool CQuickSeatingAndAutoRebuyDialog::formMayClose(int result)
{
    if (result != 1 || !isWindow())
        return true;
    if (!updateData(true))
        return false;
    const CStringUtf8 caption = skinText("dlg.messagebox-caption.error");
    // Puts the focus on the offending edit, shows the message and returns false for the caller to
    // pass on.
    const auto refuse = [&](const char* message, int editId)
    {
        scl::WIN(edit(editId))->setFocus();
        showWarning(skinText(message), caption);
        return false;
    };
    if (ticked(m_quickSeating))
    {
        if (m_quickSeatingAmount == 0)
            return refuse("dlg.seat-cash.msg-empty-quick-seating-amount", kQuickSeatingAmountId);
        if (m_quickSeatingAmount < 0)
            return refuse("dlg.seat-cash.msg-negative-quick-seating-amount", kQuickSeatingAmountId);
    }
    if (ticked(m_autoRebuy))
    {
        if (m_autoRebuyMinLimit == 0)
            return refuse("dlg.seat-cash.msg-empty-auto-rebuy-min-limit", kAutoRebuyMinLimitId);
        if (m_autoRebuyMinLimit < 0)
            return refuse("dlg.seat-cash.msg-negative-auto-rebuy-min-limit", kAutoRebuyMinLimitId);
        if (m_autoRebuyAmount == 0)
            return refuse("dlg.seat-cash.msg-empty-auto-rebuy-amount", kAutoRebuyAmountId);
        if (m_autoRebuyAmount < 0)
            return refuse("dlg.seat-cash.msg-negative-auto-rebuy-amount", kAutoRebuyAmountId);
    }
    return true;
}

// Writes the on/off choices always, but an amount only when its box is ticked, so switching a
// feature off keeps the amount stored earlier. The choices come from the boxes and the amounts
// from the members, which updateData(true) must have filled before.
void CQuickSeatingAndAutoRebuyDialog::storeValues()
{
    cc::CAppGameOptions* options = services().gameOptions();
    if (!options)
        return;
    const bool quick = ticked(m_quickSeating);
    options->setQuickSeatingEnabled(quick);
    if (quick)
        options->setQuickSeatingAmountInBb(m_quickSeatingAmount);
    const bool rebuy = ticked(m_autoRebuy);
    options->setAutoRebuyEnabled(rebuy);
    if (rebuy)
    {
        options->setAutoRebuyMinLimitInBb(m_autoRebuyMinLimit);
        options->setAutoRebuyAmountInBb(m_autoRebuyAmount);
    }
}

// Does not repeat the sign checks of formMayClose. Only an exception makes it return false.
bool CQuickSeatingAndAutoRebuyDialog::saveOptions()
{
    try
    {
        // A bad number has been reported; its member keeps the previous value.
        updateData(true);
        storeValues();
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

// Stores the amounts that formMayClose read. The boxes are asked again in storeValues, so their
// windows must still exist here; without them both features would be stored as off.
void CQuickSeatingAndAutoRebuyDialog::formClosed(int result)
{
    if (result == 1)
        storeValues();
    COptionsDialogPage::formClosed(result);
}

} // namespace Poker::forms
