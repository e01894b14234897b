#pragma once

#include "lum/base/cstringutf8.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class CHandsHistoryOptionsDialog;
}

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::forms
{

// The hand-history options laid out in Qt Designer, for skins without a "/hands-history" node.
class CHandsHistoryOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    CHandsHistoryOptionsDialog(cdm::CClientDataModel* model, QWidget* parent);
    ~CHandsHistoryOptionsDialog() override;

    bool saveOptions();
    void updateControls();

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    void on_m_chkSaveHistory_stateChanged(int state);
    void on_m_btnSelectHistoryDir_clicked();
    void on_m_btnOpenHistoryDir_clicked();

private:
    // A critical box with the bundle's text of the id.
    void fail(const char* textId);

    cdm::CClientDataModel* m_model;
    std::unique_ptr<Ui::CHandsHistoryOptionsDialog> m_ui;
};

} // namespace Poker::forms
