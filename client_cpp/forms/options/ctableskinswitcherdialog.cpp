#include "forms/options/ctableskinswitcherdialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The buttons have every state row: normal, pressed, hover, disabled, pressed and hover.
constexpr unsigned kSwitcherButtonStyle =
    scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;

} // namespace

CTableSkinSwitcherDialog::CTableSkinSwitcherDialog(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this)),
      m_chkCurrentTable(scl::ICheckBox::createInstance(0, this)),
      m_chkAllTables(scl::ICheckBox::createInstance(0, this))
{
}

CTableSkinSwitcherDialog::~CTableSkinSwitcherDialog()
{
    destroyWindow();
}

void CTableSkinSwitcherDialog::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()),
                            scl::WIN(m_chkCurrentTable.get()), scl::WIN(m_chkAllTables.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CTableSkinSwitcherDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableSkinSwitcherDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTableSkinSwitcherDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.tableskinswitcher.caption");
}

void CTableSkinSwitcherDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadButton(this, 1, path + "/button-ok", kSwitcherButtonStyle,
                      gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/button-cancel", kSwitcherButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    loader.loadCheckBox(this, kCurrentTableId, path + "/chk-current-table", scl::kCheckBoxRadioStartsGroup,
                        gui::CSkinLS::getText("dlg.tableskinswitcher.current-table"), *m_chkCurrentTable);
    loader.loadCheckBox(this, kAllTablesId, path + "/chk-all-tables", scl::kCheckBoxRadio,
                        gui::CSkinLS::getText("dlg.tableskinswitcher.all-tables"), *m_chkAllTables);
}

void CTableSkinSwitcherDialog::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    m_chkCurrentTable->setCheckState(true, false);
}

void CTableSkinSwitcherDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
        closeDialog(id);
}

void CTableSkinSwitcherDialog::formClosed(int result)
{
    m_applyToCurrentTable = scl::WIN(m_chkCurrentTable.get())->isWindow() && m_chkCurrentTable->checkState();
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
