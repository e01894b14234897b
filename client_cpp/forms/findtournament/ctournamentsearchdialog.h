#pragma once

#include "clientcore/notify/iqueuednotificationsink.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QIntValidator;

namespace Ui
{
class CTournamentSearchDialog;
}

namespace Poker::cc
{
class CNotificationPump;
class CNotificationSink;
} // namespace Poker::cc
namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class CDesignerNotificationRouter;

// The designer dialog in which the player types a tournament id: OK asks the room for the
// tournament's lobby information and the dialog is accepted once that tournament is known; a
// refusal shows the room's text and the id can be typed again. The opener then opens the lobby.
class CTournamentSearchDialog : public QDialog, public cc::IQueuedNotificationSink
{
    Q_OBJECT

public:
    static constexpr int kMaxIdLength = 10;

    CTournamentSearchDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            QWidget* parent);
    ~CTournamentSearchDialog() override;

    uint32_t tournamentId() const { return m_tournamentId; }
    Ui::CTournamentSearchDialog& ui() const { return *m_ui; }

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    void on_m_edTournamentId_textChanged(const QString& text);

private:
    void handle(const cdm::CNotification& notification);
    void selectId();

    std::unique_ptr<Ui::CTournamentSearchDialog> m_ui;
    uint32_t m_tournamentId = 0;
    std::unique_ptr<QIntValidator> m_validator;
    std::unique_ptr<cc::CNotificationSink> m_notificationSink;
    std::unique_ptr<CDesignerNotificationRouter> m_router;
};

// Runs the search over the parent; on a found tournament its lobby opens (not registered).
void runTournamentSearch(QWidget* parent);

} // namespace Poker::forms
