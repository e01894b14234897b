#include "forms/options/ctableslayoutmanagementdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/options/itableslayoutservices.h"
#include "gui/base/cresloader.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kButtonFlags = 11;
// The radio column's marks.
const char* const kMarked = "\xE2\x97\x89";   // U+25C9
const char* const kUnmarked = "\xE2\x97\x8B"; // U+25CB

} // namespace

CTablesLayoutManagementDialog::CTablesLayoutManagementDialog(cdm::IClientSessionState* session,
                                                             cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false), m_grid(std::make_unique<scl::CGrid>(this)),
      m_btnApply(scl::IButton::createInstance(0, this)), m_btnRename(scl::IButton::createInstance(0, this)),
      m_btnDelete(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
    m_runNameDialog = [this](CTablesLayoutNameDialog& dialog) { return dialog.doModal(this); };
    reloadNames();
}

CTablesLayoutManagementDialog::~CTablesLayoutManagementDialog()
{
    destroyWindow();
}

void CTablesLayoutManagementDialog::destroyWindow()
{
    for (scl::IWindow* w :
         {static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_btnApply.get()), scl::WIN(m_btnRename.get()),
          scl::WIN(m_btnDelete.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CTablesLayoutManagementDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTablesLayoutManagementDialog::stringBundle() const
{
    return clientStrings();
}

scl::IButton* CTablesLayoutManagementDialog::button(int controlId) const
{
    switch (controlId)
    {
    case kApplyId:
        return m_btnApply.get();
    case kRenameId:
        return m_btnRename.get();
    case kDeleteId:
        return m_btnDelete.get();
    case 0:
        return m_btnClose.get();
    default:
        return nullptr;
    }
}

void CTablesLayoutManagementDialog::reloadNames()
{
    m_layoutNames = tablesLayoutServices().tablesLayoutNames();
    ITablesLayoutServices& services = tablesLayoutServices();
    m_currentLayout = services.isLoggedIn()
                          ? cc::CAppSettings().getString(
                                tablesLayoutsGroup(services.playerId()) + "/CurrentLayout", CStringUtf8())
                          : CStringUtf8();
}

void CTablesLayoutManagementDialog::sortNames()
{
    if (m_sortColumn != "name")
        return;
    std::sort(m_layoutNames.begin(), m_layoutNames.end(),
              [this](const CStringUtf8& a, const CStringUtf8& b) {
                  return m_sortAscending ? a.toStdString() < b.toStdString()
                                         : b.toStdString() < a.toStdString();
              });
}

void CTablesLayoutManagementDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.tables-layout-management.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    try
    {
        loader.loadButton(this, 0, path + "/button-close", kButtonFlags,
                          gui::CSkinLS::getText("common-string.button.close"), *m_btnClose);
    }
    catch (const std::exception&)
    {
        // The close button is optional.
    }
    loader.loadButton(this, kApplyId, path + "/button-apply", kButtonFlags,
                      gui::CSkinLS::getText("dlg.tables-layout-management.btn-apply"), *m_btnApply);
    loader.loadButton(this, kRenameId, path + "/button-rename", kButtonFlags,
                      gui::CSkinLS::getText("dlg.tables-layout-management.btn-rename"), *m_btnRename);
    loader.loadButton(this, kDeleteId, path + "/button-delete", kButtonFlags,
                      gui::CSkinLS::getText("dlg.tables-layout-management.btn-delete"), *m_btnDelete);
    loader.loadGrid(this, kGridId, path + "/grid-layouts", 0, *m_grid);
    for (const CStringUtf8& id : m_grid->columnIds())
        m_grid->setColumnTitle(
            id, gui::CSkinLS::getText(
                    (CStringUtf8("dlg.tables-layout-management.grid-layouts.hdr.") + id).c_str()));
    m_grid->setSortColumn("name", true);
}

void CTablesLayoutManagementDialog::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    EnableControls();
    m_grid->setFocus();
}

void CTablesLayoutManagementDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    const bool selected = m_grid->isWindow() && m_grid->selectedRow() >= 0;
    for (scl::IButton* b : {m_btnApply.get(), m_btnRename.get(), m_btnDelete.get()})
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->setEnabled(selected);
}

int CTablesLayoutManagementDialog::gridRowCount(scl::CGrid*)
{
    return static_cast<int>(m_layoutNames.size());
}

int CTablesLayoutManagementDialog::markedRow()
{
    const int selected = m_grid->isWindow() ? m_grid->selectedRow() : -1;
    if (selected >= 0)
        return selected;
    for (size_t i = 0; i < m_layoutNames.size(); ++i)
        if (m_layoutNames[i] == m_currentLayout)
            return static_cast<int>(i);
    return -1;
}

CStringUtf8 CTablesLayoutManagementDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    if (row < 0 || row >= static_cast<int>(m_layoutNames.size()))
        return CStringUtf8();
    if (columnId == "name")
        return m_layoutNames[static_cast<size_t>(row)];
    if (columnId == "radio-button")
        return row == markedRow() ? kMarked : kUnmarked;
    return CStringUtf8();
}

void CTablesLayoutManagementDialog::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId,
                                                    bool ascending)
{
    m_sortColumn = columnId;
    m_sortAscending = ascending;
    if (columnId == "name")
    {
        grid->setSortIndicatorShown(true);
        sortNames();
    }
    else
    {
        grid->setSortIndicatorShown(false);
        grid->clearSelection();
    }
}

void CTablesLayoutManagementDialog::gridSelChanged(scl::CGrid* grid, int, int)
{
    // The radio marks follow the selection.
    if (QObject* view = grid->qObject())
        if (auto* widget = qobject_cast<QWidget*>(view))
            widget->update();
    EnableControls();
}

CStringUtf8 CTablesLayoutManagementDialog::selectedName() const
{
    const int row = m_grid->isWindow() ? m_grid->selectedRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_layoutNames.size()))
        return CStringUtf8();
    return m_layoutNames[static_cast<size_t>(row)];
}

void CTablesLayoutManagementDialog::buttonClicked(scl::IButton* b)
{
    switch (scl::WIN(b)->ctrlID())
    {
    case 0:
        closeDialog(0);
        return;
    case kApplyId:
        if (const CStringUtf8 name = selectedName(); !name.empty())
        {
            tablesLayoutServices().applyTablesLayout(name);
            closeDialog(kApplyId);
        }
        return;
    case kRenameId:
        renameSelected();
        return;
    case kDeleteId:
        deleteSelected();
        return;
    default:
        return;
    }
}

void CTablesLayoutManagementDialog::deleteSelected()
{
    ITablesLayoutServices& services = tablesLayoutServices();
    const CStringUtf8 name = selectedName();
    if (!services.isLoggedIn() || name.empty())
        return;
    cc::CAppSettings().remove(tablesLayoutsGroup(services.playerId()) + "/" + name);
    reloadNames();
    m_grid->clearSelection();
    m_grid->applySortIndicator();
    EnableControls();
}

void CTablesLayoutManagementDialog::renameSelected()
{
    ITablesLayoutServices& services = tablesLayoutServices();
    const CStringUtf8 oldName = selectedName();
    if (!services.isLoggedIn() || oldName.empty())
        return;
    CTablesLayoutNameDialog dialog(notificationSink().dataModelPtr(), m_notificationPump,
                                   CTablesLayoutNameDialog::kRenameMode);
    std::vector<CStringUtf8> others;
    for (const CStringUtf8& n : m_layoutNames)
        if (n != oldName)
            others.push_back(n);
    dialog.setRenamed(oldName, others);
    if (m_runNameDialog(dialog) != 1)
        return;
    renameLayout(oldName, dialog.layoutName());
}

void CTablesLayoutManagementDialog::renameLayout(const CStringUtf8& oldName, const CStringUtf8& newName)
{
    ITablesLayoutServices& services = tablesLayoutServices();
    if (!services.isLoggedIn() || newName.empty() || newName == oldName)
        return;
    // Another saved layout's name would mix two layouts' entries; a slash would split the keys.
    if (std::find(m_layoutNames.begin(), m_layoutNames.end(), newName) != m_layoutNames.end() ||
        newName.toStdString().find('/') != std::string::npos)
        return;
    cc::CAppSettings settings;
    const CStringUtf8 group = tablesLayoutsGroup(services.playerId());
    const QStringList groupParts = QString::fromUtf8(group.c_str()).split(QLatin1Char('/'));
    const QString old = QString::fromUtf8(oldName.c_str());
    std::set<QString> entries;
    for (const QString& key : settings.allKeys())
    {
        const QStringList parts = key.split(QLatin1Char('/'));
        if (parts.size() > 4 && parts[0] == groupParts[0] && parts[1] == groupParts[1] &&
            parts[2] == groupParts[2] && parts[3] == old)
            entries.insert(parts[4]);
    }
    if (entries.empty())
        return;
    for (const QString& entry : entries)
    {
        const CStringUtf8 entryName(entry.toUtf8().constData());
        for (const char* field : {"/x", "/y", "/w", "/h"})
        {
            const int value = settings.getInt(group + "/" + oldName + "/" + entryName + field, 0);
            settings.setInt(group + "/" + newName + "/" + entryName + field, value);
        }
    }
    settings.remove(group + "/" + oldName);
    reloadNames();
    m_grid->clearSelection();
    m_grid->applySortIndicator();
    EnableControls();
}

void CTablesLayoutManagementDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        !tablesLayoutServices().isLoggedIn())
        closeDialog(0);
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
