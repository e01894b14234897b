#include "forms/options/ctableslayoutnamedialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/options/itableslayoutservices.h"
#include "gui/base/cresloader.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

} // namespace

CTablesLayoutNameDialog::CTablesLayoutNameDialog(cdm::IClientSessionState* session,
                                                 cc::CNotificationPump* pump, int mode)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false), m_mode(mode),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_lblEnterName(scl::IStatic::createInstance(0, nullptr)), m_edtName(scl::IEdit::createInstance(0, this))
{
    m_deleteOnClose = false;
}

CTablesLayoutNameDialog::~CTablesLayoutNameDialog()
{
    destroyWindow();
}

void CTablesLayoutNameDialog::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()),
                            scl::WIN(m_lblEnterName.get()), scl::WIN(m_edtName.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

void CTablesLayoutNameDialog::setRenamed(const CStringUtf8& oldName, std::vector<CStringUtf8> otherNames)
{
    m_oldName = oldName;
    m_otherNames = std::move(otherNames);
    m_layoutName = oldName;
}

gui::CResLoader& CTablesLayoutNameDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTablesLayoutNameDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTablesLayoutNameDialog::modeCaption() const
{
    return gui::CSkinLS::getText(m_mode == kSaveMode ? "dlg.tables-layout-name.save-caption"
                                                     : "dlg.tables-layout-name.rename-caption");
}

CStringUtf8 CTablesLayoutNameDialog::layoutName() const
{
    const std::string text = m_layoutName.toStdString();
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return CStringUtf8(text.c_str() + begin, end - begin);
}

void CTablesLayoutNameDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(modeCaption());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st_enter_layout_name", 0,
                      gui::CSkinLS::getText("dlg.tables-layout-name.st-enter-layout-name"), *m_lblEnterName);
    loader.loadEdit(this, kNameEditId, path + "/layout_name", 0, CStringUtf8(), *m_edtName);
    m_edtName->setMaxLength(kMaxNameLength);
    loader.loadButton(this, 1, path + "/btn_ok", 3, gui::CSkinLS::getText("dlg.tables-layout-name.btn-apply"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 3, gui::CSkinLS::getText("common-string.button.cancel"),
                      *m_btnCancel);
}

void CTablesLayoutNameDialog::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    updateData(false);
    scl::WIN(m_edtName.get())->setFocus();
    m_edtName->selectAll();
}

bool CTablesLayoutNameDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    if (auto* edit = dynamic_cast<scl::IEdit*>(findChildWindow(kNameEditId)))
    {
        if (save)
            m_layoutName = scl::WIN(edit)->text();
        else
            scl::WIN(edit)->setText(m_layoutName);
    }
    return true;
}

void CTablesLayoutNameDialog::refuse(const char* textId)
{
    showWarning(gui::CSkinLS::getText(textId), modeCaption());
    scl::WIN(m_edtName.get())->setFocus();
    m_edtName->selectAll();
}

bool CTablesLayoutNameDialog::formMayClose(int result)
{
    if (result != 1)
        return true;
    updateData(true);
    const CStringUtf8 name = layoutName();
    if (name.empty())
    {
        refuse("dlg.tables-layout-name.msg-empty-layout-name");
        return false;
    }
    // A slash would split the name's settings keys.
    if (name.toStdString().find('/') != std::string::npos)
    {
        refuse("dlg.tables-layout-name.msg-bad-layout-name");
        return false;
    }
    if (m_mode == kRenameMode && name != m_oldName &&
        std::find(m_otherNames.begin(), m_otherNames.end(), name) != m_otherNames.end())
    {
        refuse("dlg.tables-layout-name.msg-layout-exists");
        return false;
    }
    return true;
}

void CTablesLayoutNameDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
        closeDialog(id);
}

void CTablesLayoutNameDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        !tablesLayoutServices().isLoggedIn())
        closeDialog(0);
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
