/*
 * Turns a vector of function objects, m_itemHandlers, into a list on the table window. A derived
 * panel fills the vector in initItemHandlers, which EnableControls calls before it refreshes the
 * list. The list then asks back through the listView methods for the row count, cell description
 * and texts, all answered from the vector by row index. Fill functions run when asked, so a
 * refresh alone shows new values, while adding or dropping rows takes another EnableControls.
 */
#include "forms/table/panels/ctablerowspanel.h"

#include "forms/table/window/ctabledialogcommon.h"

#include "gui/base/cresloader.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// basePath is kept as a bare pointer, so the string must outlive the panel, as a literal does.
CTableRowsPanel::CTableRowsPanel(CTableDialogCommon* tableDialog, const char* basePath, bool closeOptional)
    : gui::CWidgetPokerPanel(tableDialog->notificationSink().dataModelPtr(), tableDialog->notificationPump(),
                             tableDialog, true),
      m_tableDialog(tableDialog), m_basePath(basePath), m_closeOptional(closeOptional),
      m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_list(scl::ITouchedListView::createInstance(subsystem(), this, true)),
      m_closeButton(scl::IButton::createInstance(subsystem(), this))
{
}

CTableRowsPanel::~CTableRowsPanel()
{
    // Members die before the base class destructor runs, so the window is taken down here, while
    // the rows and controls it uses still exist.
    destroyWindow();
}

CStringUtf8 CTableRowsPanel::skinPath() const
{
    const CStringUtf8 base = m_basePath;
    // The portrait layout is used only where the skin has it: "/panel" then becomes
    // "/panel_vertical". placementKey returns the same path, so it changes with the layout too.
    if (m_tableDialog->layoutOrientation() == gui::CTableDialogBase::kPortrait &&
        resLoader().hasNode(base + "_vertical"))
        return base + "_vertical";
    return base;
}

gui::CResLoader& CTableRowsPanel::resLoader() const
{
    return m_tableDialog->resLoader();
}

CLocalizedStringBundle& CTableRowsPanel::stringBundle() const
{
    return m_tableDialog->stringBundle();
}

void CTableRowsPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    EnableControls();
}

void CTableRowsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/st_text_bg"))
    {
        loader.loadStatic(this, -1, path + "/st_text_bg", 0, CStringUtf8(), *m_textBackground);
        // The background goes below the caption, which it could otherwise cover.
        if (captionStatic() != nullptr && WIN(captionStatic())->isWindow())
            WIN(m_textBackground.get())->stackUnder(WIN(captionStatic()));
    }
    loader.loadTouchedListView(this, -1, path + "/list", 0, *m_list);
    if (!m_closeOptional || checkControlNode("/btn_close", WIN(m_closeButton.get())))
        loader.loadButton(this, -1, path + "/btn_close", 11, CStringUtf8(), *m_closeButton,
                          getText("common-string.button.close"));
}

void CTableRowsPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    // Rows are rebuilt before the refresh, because the list takes its row count and texts from
    // m_itemHandlers.
    initItemHandlers();
    if (WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
}

void CTableRowsPanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    // Without a loaded background there is no inside area, and a press at any position closes the
    // panel.
    if (WIN(m_textBackground.get())->isWindow() && WIN(m_textBackground.get())->windowRect().contains(pos))
        return;
    ClosePanel(0);
}

int CTableRowsPanel::listViewRowCount(scl::ITouchedListView* view)
{
    return view == m_list.get() ? int(m_itemHandlers.size()) : 0;
}

CStringUtf8 CTableRowsPanel::listViewCellDescName(scl::ITouchedListView* view, int row, int /*col*/)
{
    // A row whose key has no cell description of its own falls back to the default one. The name
    // is empty for another view, a row out of range or a list without descriptions.
    if (view != m_list.get() || row < 0 || size_t(row) >= m_itemHandlers.size())
        return CStringUtf8();
    const CStringUtf8& key = m_itemHandlers[size_t(row)].key;
    const std::vector<CStringUtf8> names = m_list->cellDescNames();
    if (std::find(names.begin(), names.end(), key) != names.end())
        return key;
    return m_list->cellDescCount() != 0 ? m_list->defaultCellDesc().name : CStringUtf8();
}

void CTableRowsPanel::listViewCellData(scl::ITouchedListView* view, int row, int /*col*/, bool /*selected*/,
                                       scl::CTouchedListViewCellData& data)
{
    if (view == m_list.get() && row >= 0 && size_t(row) < m_itemHandlers.size() &&
        m_itemHandlers[size_t(row)].fill)
        m_itemHandlers[size_t(row)].fill(data);
}

void CTableRowsPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int /*col*/,
                                          const scl::CPoint& /*point*/)
{
    if (view != m_list.get())
        return;
    if (row >= 0 && size_t(row) < m_itemHandlers.size() && m_itemHandlers[size_t(row)].click)
        m_itemHandlers[size_t(row)].click();
    if (WIN(m_list.get())->isWindow())
        m_list->clearSelection();
}

void CTableRowsPanel::buttonClicked(scl::IButton* button)
{
    if (button != nullptr)
        ClosePanel(WIN(button)->ctrlID());
}

std::vector<CStringUtf8> CTableRowsPanel::rowTexts()
{
    std::vector<CStringUtf8> texts;
    for (const ItemHandler& row : m_itemHandlers)
    {
        scl::CTouchedListViewCellData data;
        if (row.fill)
            row.fill(data);
        texts.push_back(row.key + ": " + data.leftText + " = " + data.rightText);
    }
    return texts;
}

void CTableRowsPanel::addRow(const char* key, const CStringUtf8& captionId,
                             std::function<CStringUtf8()> value, std::function<void()> click)
{
    // The lambda outlives this call, so it holds copies of captionId and value. It calls value
    // unchecked at every fill, so value must be set; click may stay null.
    m_itemHandlers.push_back({key,
                              [this, captionId, value](scl::CTouchedListViewCellData& data)
                              {
                                  data.leftText = getText(captionId);
                                  // Values come from the room (names with "&"): the list would
                                  // take "&" for a mnemonic mark.
                                  data.rightText = scl::IStatic::escapeAmpersands(value());
                              },
                              std::move(click)});
}

} // namespace Poker::forms
