#pragma once
// Asking for the report of one played hand by its number: the skinned dialog ("/search-hand")
// and its Designer-made twin for skins without that node. Both propose the last hand number
// seen ("LastGameID") and remember the number they end with.

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui
{
class CHandByNumberDialog;
}

namespace Poker::forms
{

// "LastGameID" of the settings store (0 when absent), and its writing.
uint32_t lastGameId();
void storeLastGameId(uint32_t gameId);

class CHandNumberDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    static constexpr int kNumberEditId = 160001;
    static constexpr int kSearchId = 1;
    static constexpr int kCloseId = 0;

    using gui::CSkinLS::getText;

    CHandNumberDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CHandNumberDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/search-hand"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionControlPath() const override { return "/lbl-caption"; }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    // True for a number other than 0; else a warning and the field selected.
    bool checkData();
    uint32_t number() const { return m_number; }
    scl::IEdit* numberEdit() const { return m_edtNumber.get(); }
    scl::IButton* searchButton() const { return m_btnSearch.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }

private:
    void selectNumber();

    uint32_t m_number;
    std::unique_ptr<scl::IStatic> m_lblHand;
    std::unique_ptr<scl::IEdit> m_edtNumber;
    std::unique_ptr<scl::IButton> m_btnSearch;
    std::unique_ptr<scl::IButton> m_btnClose;
};

// The Designer dialog (280 x 93), run with exec; the opener sends the request after Accepted.
// The number is stored under "LastGameID" when the dialog goes, whatever its result.
class CHandByNumberDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CHandByNumberDialog(QWidget* parent);
    ~CHandByNumberDialog() override;

    uint32_t number() const { return m_number; }
    // True for a number other than 0; else a warning box.
    bool checkNumber(uint32_t number);

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    void on_m_edHandNumber_textChanged(const QString& text);

private:
    uint32_t m_number;
    std::unique_ptr<Ui::CHandByNumberDialog> m_ui;
};

// The lobby's hand-number command: the skinned dialog modal over the owner, the Designer one
// when the skin has no "/search-hand" or the skinned one fails; the report is asked for with
// the requester.
void runHandNumberDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, scl::IForm* owner,
                         QWidget* ownerWidget, const void* requester);

} // namespace Poker::forms
