#pragma once

#include <QDialog>

#include <memory>

class QIntValidator;

namespace Ui
{
class CTablesViewFilterDialog;
class CTournamentsViewFilterDialog;
class CSitAndGoViewFilterDialog;
} // namespace Ui

namespace Poker
{
class CMiniConfig;
}
namespace Poker::cdm
{
class CClientDataModel;
}
namespace Poker::utils
{
class TTFilterTables;
class TTFilterTournaments;
class TTFilterSitAngGoTournaments;
} // namespace Poker::utils

namespace Poker::forms
{

// The designer-made cash tables filter: seats, speed, pot type (scoring for the Chinese-poker
// game 'N') and the hide boxes. OK writes the filter; the opener saves it. Without a data model
// the filter dialogs' configuration is read.
class CTablesViewFilterDialog : public QDialog
{
    Q_OBJECT
public:
    CTablesViewFilterDialog(cdm::CClientDataModel* model, utils::TTFilterTables* filter, QWidget* parent,
                            int gameType);
    ~CTablesViewFilterDialog() override;

    Ui::CTablesViewFilterDialog& ui() const { return *m_ui; }

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();

private:
    bool isChinese() const;
    void closeGroupGap();

    std::unique_ptr<Ui::CTablesViewFilterDialog> m_ui;
    cdm::CClientDataModel* m_model;
    utils::TTFilterTables* m_filter;
    int m_gameType;
    bool m_groupHidden = false;
};

// The designer-made tournaments filter: game type, speed, pot type, show registering, hide play
// money.
class CTournamentsViewFilterDialog : public QDialog
{
    Q_OBJECT
public:
    CTournamentsViewFilterDialog(cdm::CClientDataModel* model, utils::TTFilterTournaments* filter,
                                 QWidget* parent);
    ~CTournamentsViewFilterDialog() override;

    Ui::CTournamentsViewFilterDialog& ui() const { return *m_ui; }

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();

private:
    std::unique_ptr<Ui::CTournamentsViewFilterDialog> m_ui;
    cdm::CClientDataModel* m_model;
    utils::TTFilterTournaments* m_filter;
};

// The designer-made sit-and-go filter: the tournaments' choices and the players per table, as a
// list of the configured sizes or, without any, a number from 0 to 10.
class CSitAndGoViewFilterDialog : public QDialog
{
    Q_OBJECT
public:
    CSitAndGoViewFilterDialog(cdm::CClientDataModel* model, utils::TTFilterSitAngGoTournaments* filter,
                              int myTournaments, QWidget* parent);
    ~CSitAndGoViewFilterDialog() override;

    Ui::CSitAndGoViewFilterDialog& ui() const { return *m_ui; }
    int typedMaxPlayers() const { return m_maxPlayers; }

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    void on_m_eMaxPlayers_textChanged(const QString& text);

private:
    std::unique_ptr<Ui::CSitAndGoViewFilterDialog> m_ui;
    cdm::CClientDataModel* m_model;
    utils::TTFilterSitAngGoTournaments* m_filter;
    int m_myTournaments;
    int m_maxPlayers;
    std::unique_ptr<QIntValidator> m_validator;
};

} // namespace Poker::forms
