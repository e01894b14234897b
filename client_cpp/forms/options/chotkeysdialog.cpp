/*
 * Edits the table hot keys in a working copy, m_hotKeys, and hands them to the game options only
 * when no two fields hold the same key. InitDialog fills the copy from the options, and updateData
 * moves values between copy and controls in either direction. A changed edit is checked at once;
 * Apply, saveOptions and formClosed each read the controls, validate and then call handOver, in
 * that order. The row tables drive loading, lookup and transfer, and a row's index in kKeyRows is
 * also the index of its control in m_edits.
 */
#include "forms/options/chotkeysdialog.h"

#include "forms/options/coptionsdialog.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

#include <QKeySequence>
#include <QString>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Set by instance() and cleared by the destructor of the page it points to. A page constructed
// directly is not registered here, and its end leaves the pointer alone.
CHotKeysDialog* s_hotKeysPage = nullptr;

struct CHotKeyStaticRow
{
    const char* path;
    const char* textId;
};

// The labels and dividers in load order; dividers have no text.
const CHotKeyStaticRow kHotKeyStatics[] = {
    {"/st-actions", "dlg.hot-keys.st-actions"},
    {"/st-check", "dlg.hot-keys.st-check"},
    {"/st-fold", "dlg.hot-keys.st-fold"},
    {"/st-bet", "dlg.hot-keys.st-bet"},
    {"/st-call", "dlg.hot-keys.st-call"},
    {"/st-allin", "dlg.hot-keys.st-allin"},
    {"/st-bet-amount", "dlg.hot-keys.st-bet-amount"},
    {"/st-increment-bet-amount", "dlg.hot-keys.st-increment-bet-amount"},
    {"/st-decrement-bet-amount", "dlg.hot-keys.st-decrement-bet-amount"},
    {"/st-tables-layout", "dlg.hot-keys.st-tables-layout"},
    {"/st-tables-layout-cascade", "dlg.hot-keys.st-tables-layout-cascade"},
    {"/st-tables-layout-tile", "dlg.hot-keys.st-tables-layout-tile"},
    {"/st-tables-managment", "dlg.hot-keys.st-tables-management"},
};
// The constructor makes one static for each label and each divider, 13 + 5 = 18, and LoadSkin
// hands them out with one running index. A row added to either table is therefore counted without
// further changes.
const char* const kHotKeyDividers[] = {"/st-actions-h-divider", "/st-actions-v-divider",
                                       "/st-bet-amount-divider", "/st-tables-layout-divider",
                                       "/st-tables-management-divider"};

// Ties an edit's skin node to its control id and to the mask its validator gets. Each id also
// needs a case in keyField, because updateData and handOver use that result without a null test.
struct CHotKeyRow
{
    const char* path;
    int id;
    int mask;
};

// The key edits in load order; the extra entry's is last and optional.
const CHotKeyRow kKeyRows[CHotKeysDialog::kKeyCount] = {
    {"/ed-check-hot-key", CHotKeysDialog::kCheckKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-fold-hot-key", CHotKeysDialog::kFoldKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-bet-hot-key", CHotKeysDialog::kBetKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-call-hot-key", CHotKeysDialog::kCallKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-all-in-hot-key", CHotKeysDialog::kAllInKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-increment-bet-amount-hot-key", CHotKeysDialog::kIncrementKeyId, CHotKeysDialog::kAmountKeyMask},
    {"/ed-decrement-bet-amount-hot-key", CHotKeysDialog::kDecrementKeyId, CHotKeysDialog::kAmountKeyMask},
    {"/ed-tables-layout-tile", CHotKeysDialog::kTileKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-tables-layout-cascade", CHotKeysDialog::kCascadeKeyId, CHotKeysDialog::kActionKeyMask},
    {"/ed-extra-entry-hot-key", CHotKeysDialog::kExtraEntryKeyId, CHotKeysDialog::kActionKeyMask},
};
// The main loop in LoadSkin stops before this row, and the row is loaded only if the skin has its
// node. The extra entry must therefore stay last in kKeyRows.
constexpr size_t kExtraEntryRow = CHotKeysDialog::kKeyCount - 1;

// The order of the duplicate check: check, fold, bet, call, all-in, tile, cascade, increment,
// decrement, extra entry.
const int kCheckOrder[CHotKeysDialog::kKeyCount] = {
    CHotKeysDialog::kCheckKeyId,     CHotKeysDialog::kFoldKeyId,      CHotKeysDialog::kBetKeyId,
    CHotKeysDialog::kCallKeyId,      CHotKeysDialog::kAllInKeyId,     CHotKeysDialog::kTileKeyId,
    CHotKeysDialog::kCascadeKeyId,   CHotKeysDialog::kIncrementKeyId, CHotKeysDialog::kDecrementKeyId,
    CHotKeysDialog::kExtraEntryKeyId};

// Empty texts never match, so several actions may go without a key. The comparison is between
// parsed sequences and not between strings: "Ctrl+A" and "ctrl+a" are the same key.
bool sameKey(const CStringUtf8& a, const CStringUtf8& b)
{
    if (a.empty() || b.empty())
        return false;
    return QKeySequence(QString::fromUtf8(a.c_str()), QKeySequence::PortableText) ==
           QKeySequence(QString::fromUtf8(b.c_str()), QKeySequence::PortableText);
}

} // namespace

CHotKeysDialog::CHotKeysDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                               const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath), m_useHotKeys(scl::ICheckBox::createInstance(0, this)),
      m_useAutoBet(scl::ICheckBox::createInstance(0, this)),
      m_extraEntryLabel(scl::IStatic::createInstance(0, nullptr))
{
    for (size_t i = 0; i < std::size(kHotKeyStatics) + std::size(kHotKeyDividers); ++i)
        m_statics.emplace_back(scl::IStatic::createInstance(0, nullptr));
    for (auto& edit : m_edits)
        edit.reset(scl::IEdit::createInstance(0, this));
}

CHotKeysDialog::~CHotKeysDialog()
{
    destroyWindow();
    if (s_hotKeysPage == this)
        s_hotKeysPage = nullptr;
}

// The skin path counts only when the page is created; while a page exists, later calls return it
// whatever path they pass. Use existing() to ask for the page without creating it.
CHotKeysDialog* CHotKeysDialog::instance(const CStringUtf8& skinPath)
{
    if (!s_hotKeysPage)
    {
        IOptionsServices& services = optionsServices();
        s_hotKeysPage = new CHotKeysDialog(services.session(), services.pump(), skinPath);
    }
    return s_hotKeysPage;
}

CHotKeysDialog* CHotKeysDialog::existing()
{
    return s_hotKeysPage;
}

void CHotKeysDialog::showFromLobby()
{
    // The page lives in the options dialog: without a window of its own it is shown there.
    COptionsDialog* dialog = COptionsDialog::openOptions(0);
    // Opening can yield no dialog or one without a window; then there is no tab to select and the
    // call does nothing.
    if (!dialog || !dialog->isWindow())
        return;
    dialog->selectTab(COptionsDialog::kTabHotKeys);
    dialog->bringToFront();
}

void CHotKeysDialog::destroyWindow()
{
    // The list is emptied before the edits lose their windows. From then on validateHotKeys finds
    // fewer than two edits and returns true without reading any text.
    m_keyEdits.clear();
    for (auto& edit : m_edits)
        if (scl::WIN(edit.get())->isWindow())
            scl::WIN(edit.get())->destroyWindow();
    for (auto& s : m_statics)
        if (scl::WIN(s.get())->isWindow())
            scl::WIN(s.get())->destroyWindow();
    for (scl::IWindow* w :
         {scl::WIN(m_useHotKeys.get()), scl::WIN(m_useAutoBet.get()), scl::WIN(m_extraEntryLabel.get())})
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CHotKeysDialog::captionText() const
{
    return skinText("dlg.hot-keys.st-caption");
}

void CHotKeysDialog::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    setText(skinText("dlg.hot-keys.caption"));
    gui::CResLoader& loader = resLoader();
    // The index runs on through both loops, labels first and then dividers, so no static is loaded
    // twice.
    size_t s = 0;
    for (const CHotKeyStaticRow& row : kHotKeyStatics)
        loader.loadStatic(this, -1, controlPath(row.path), 0, skinText(row.textId), *m_statics[s++]);
    loader.loadCheckBox(this, kUseHotKeysId, controlPath("/chk-use-hot-keys"), 0,
                        skinText("dlg.hot-keys.chk-use-hot-keys"), *m_useHotKeys);
    loader.loadCheckBox(this, kUseAutoBetId, controlPath("/chk-use-auto-bet"), 0,
                        skinText("dlg.hot-keys.chk-use-auto-bet"), *m_useAutoBet);
    for (const char* path : kHotKeyDividers)
        loader.loadStatic(this, -1, controlPath(path), 0, CStringUtf8(), *m_statics[s++]);
    for (size_t i = 0; i < kExtraEntryRow; ++i)
        loader.loadEdit(this, kKeyRows[i].id, controlPath(kKeyRows[i].path), 0, CStringUtf8(), *m_edits[i]);
    // The label and the edit of the extra entry are looked up separately, so a skin may lack
    // either one. Code that uses them has to allow for that, as keyEdit does by returning null.
    if (hasControlNode("/st-extra-entry-hot-key"))
        loader.loadStatic(this, -1, controlPath("/st-extra-entry-hot-key"), 0,
                          skinText("dlg.hot-keys.st-extra-entry-hot-key"), *m_extraEntryLabel);
    if (hasControlNode(kKeyRows[kExtraEntryRow].path))
        loader.loadEdit(this, kExtraEntryKeyId, controlPath(kKeyRows[kExtraEntryRow].path), 0, CStringUtf8(),
                        *m_edits[kExtraEntryRow]);
}

void CHotKeysDialog::InitDialog()
{
    COptionsDialogPage::InitDialog();
    if (m_initFailed)
        return;
    try
    {
        const cc::CAppGameOptions* options = services().gameOptions();
        // Without game options the page starts from a default set of keys instead of failing.
        m_hotKeys = options ? options->values().tableHotKeys : cc::CTableHotKeys();
        // Emptied before filling, because an edit listed twice after a second InitDialog would be
        // compared with itself and reported as a duplicate.
        m_keyEdits.clear();
        for (int id : kCheckOrder)
            if (scl::IEdit* edit = keyEdit(id))
                m_keyEdits.push_back(edit);
    }
    catch (const std::exception& e)
    {
        // The form is closed with 0, a result that formMayClose and formClosed treat as a cancel,
        // so the half-filled page neither validates nor stores anything.
        m_initFailed = true;
        showWarning(gui::CSkinLS::errorText(e), "Kav Poker");
        closeForm(0);
        return;
    }
    updateData(false);
    // Index i serves both arrays: it picks the edit's id and its mask from the same row. The
    // increment and decrement rows pass kAmountKeyMask, the other rows kActionKeyMask.
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (scl::IEdit* edit = keyEdit(kKeyRows[i].id))
            edit->setHotKeyValidator(true, kKeyRows[i].mask);
    EnableControls();
}

// Finds the edit through its row in kKeyRows. Null means either an unknown id or an edit that is
// not live, such as an extra entry the skin does not have.
scl::IEdit* CHotKeysDialog::keyEdit(int controlId) const
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (kKeyRows[i].id == controlId)
            return live(m_edits[i]) ? m_edits[i].get() : nullptr;
    return nullptr;
}

std::vector<scl::IStatic*> CHotKeysDialog::statics() const
{
    std::vector<scl::IStatic*> out;
    for (const auto& s : m_statics)
        if (live(s))
            out.push_back(s.get());
    if (live(m_extraEntryLabel))
        out.push_back(m_extraEntryLabel.get());
    return out;
}

// The set of keys is a parameter so that one mapping serves both the working copy and the copy of
// the options in handOver. The pointer leads into that set and is valid only as long as the set
// is. An unknown id gives null.
CStringUtf8* CHotKeysDialog::keyField(cc::CTableHotKeys& keys, int controlId) const
{
    switch (controlId)
    {
    case kCheckKeyId:
        return &keys.check;
    case kFoldKeyId:
        return &keys.fold;
    case kBetKeyId:
        return &keys.bet;
    case kCallKeyId:
        return &keys.call;
    case kAllInKeyId:
        return &keys.allIn;
    case kIncrementKeyId:
        return &keys.incrementBetAmount;
    case kDecrementKeyId:
        return &keys.decrementBetAmount;
    case kTileKeyId:
        return &keys.tableTile;
    case kCascadeKeyId:
        return &keys.tableCascade;
    case kExtraEntryKeyId:
        return &keys.extraEntry;
    default:
        return nullptr;
    }
}

// With save true the controls are read into m_hotKeys, with false they are filled from it; without
// a window nothing moves and the result is false. Controls are looked up by id, so a missing one
// is skipped and its field keeps its value: the stored extra entry key survives a skin without
// that edit. Nothing is validated here, so callers that store the keys must call validateHotKeys
// as well.
bool CHotKeysDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    const std::pair<int, bool*> flags[] = {{kUseHotKeysId, &m_hotKeys.useHotKeys},
                                           {kUseAutoBetId, &m_hotKeys.useAutoBet}};
    for (const auto& [id, flag] : flags)
        if (auto* box = dynamic_cast<scl::ICheckBox*>(findChildWindow(id)))
        {
            if (save)
                *flag = box->checkState();
            else
                box->setCheckState(*flag, false);
        }
    for (const CHotKeyRow& row : kKeyRows)
        if (auto* edit = dynamic_cast<scl::IEdit*>(findChildWindow(row.id)))
        {
            CStringUtf8* field = keyField(m_hotKeys, row.id);
            if (save)
                *field = scl::WIN(edit)->text();
            else
                scl::WIN(edit)->setText(*field);
        }
    return true;
}

// Works from the copy and not from the box, so the copy has to be up to date first. The box that
// switches hot keys on stays enabled, or they could not be switched on again.
void CHotKeysDialog::EnableControls()
{
    const bool on = m_hotKeys.useHotKeys;
    if (live(m_useHotKeys))
        scl::WIN(m_useHotKeys.get())->setEnabled(true);
    if (live(m_useAutoBet))
        scl::WIN(m_useAutoBet.get())->setEnabled(on);
    for (auto& edit : m_edits)
        if (live(edit))
            scl::WIN(edit.get())->setEnabled(on);
    for (scl::IStatic* s : statics())
        scl::WIN(s)->setEnabled(on);
}

// Compares the texts now in the controls, not those in m_hotKeys. Each pair is tested once in
// kCheckOrder, and the first clash is reported with the focus on its later edit: if check and bet
// both hold F2, the focus goes to bet. Other clashes show up only at the next call.
bool CHotKeysDialog::validateHotKeys()
{
    if (m_keyEdits.size() < 2)
        return true;
    for (size_t i = 0; i < m_keyEdits.size(); ++i)
        for (size_t j = i + 1; j < m_keyEdits.size(); ++j)
            if (sameKey(scl::WIN(m_keyEdits[i])->text(), scl::WIN(m_keyEdits[j])->text()))
            {
                showError(skinText("dlg.hot-keys.msg-box.error.duplicate-keys"),
                          skinText("dlg.hot-keys.msg-box.error.duplicate-keys.caption"));
                scl::WIN(m_keyEdits[j])->setFocus();
                return false;
            }
    return true;
}

// On a clash the edit goes back to the key held in m_hotKeys. A key that passes is not copied
// there; that waits for the next updateData(true).
void CHotKeysDialog::editTextChanged(scl::IEdit* edit)
{
    if (validateHotKeys())
        return;
    if (CStringUtf8* field = keyField(m_hotKeys, scl::WIN(edit)->ctrlID()))
        scl::WIN(edit)->setText(*field);
}

void CHotKeysDialog::checkBoxStateChanged(scl::ICheckBox*)
{
    // Must come before EnableControls, which reads the new state of the box from m_hotKeys. It
    // takes in the key texts as well as the two flags.
    updateData(true);
    EnableControls();
}

void CHotKeysDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    // The ids 0 and 1 double as the dialog's result, so the button's id is passed on as it is.
    // Only 1 makes formMayClose and formClosed look at the keys.
    if (id == 0 || id == 1)
    {
        closeDialog(id);
        return;
    }
    if (id == kApplyId)
    {
        // Apply stores the keys and leaves the dialog open. After a duplicate nothing reaches the
        // options.
        updateData(true);
        if (validateHotKeys())
            handOver();
    }
}

// Sends what is in m_hotKeys, so updateData(true) and a successful validateHotKeys have to come
// first. Without game options it returns silently and nothing is stored.
void CHotKeysDialog::handOver()
{
    cc::CAppGameOptions* options = services().gameOptions();
    if (!options)
        return;
    // The frame fields belong to the table settings and special capabilities pages.
    cc::CTableHotKeys keys = options->values().tableHotKeys;
    keys.useHotKeys = m_hotKeys.useHotKeys;
    keys.useAutoBet = m_hotKeys.useAutoBet;
    for (const CHotKeyRow& row : kKeyRows)
        *keyField(keys, row.id) = *keyField(m_hotKeys, row.id);
    options->setTableHotKeys(keys);
}

// Holds the form open only when it closes with 1 and two keys clash; any other result may close it
// without a check. Nothing is handed over yet, as that is left to formClosed.
bool CHotKeysDialog::formMayClose(int result)
{
    if (result != 1 || !isWindow())
        return true;
    updateData(true);
    return validateHotKeys();
}

// False means the keys were not stored and the user has been told, by validateHotKeys for a
// duplicate or by showFailure for an exception. If there are no game options the result is still
// true.
bool CHotKeysDialog::saveOptions()
{
    try
    {
        updateData(true);
        if (!validateHotKeys())
            return false;
        handOver();
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

void CHotKeysDialog::formClosed(int result)
{
    // The window is needed because both updateData and the key check read the controls. The keys
    // are validated again before they are stored, and the base class is told of the closing
    // whatever the outcome.
    if (result == 1 && isWindow())
    {
        updateData(true);
        if (validateHotKeys())
            handOver();
    }
    COptionsDialogPage::formClosed(result);
}

} // namespace Poker::forms
