#pragma once
// The window of one hand's report: the room's HTML page of the hand in a web view (shown as
// text, its scripts off), and Save As to an HTML file. One window per report.

#include "forms/web/cwidgetbannereddialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <QString>

#include <functional>
#include <memory>

namespace Poker
{
class CMessage;
}

namespace Poker::forms
{

class CReportSkinnableDialog : public CWidgetBanneredDialog, public scl::IButtonEvents
{
public:
    static constexpr int kSaveId = 11527;
    static constexpr int kCloseId = 0;

    using gui::CSkinLS::getText;

    // The message is a "GameReport" ("html": the page).
    CReportSkinnableDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const Poker::CMessage& report);
    ~CReportSkinnableDialog() override;

    // A report window made and shown as a top-level form (it deletes itself when closed);
    // null when its start-up failed.
    static CReportSkinnableDialog* show(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                        const Poker::CMessage& report);

    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    // Asks for a file name and writes the page there; an error shows in a box.
    void saveAs();
    // Writes the page's bytes to the file (created or truncated); throws on failure.
    void writePage(const QString& fileName) const;
    const lum::base::CStringUtf8& page() const { return m_page; }
    // The page as the web view gets it: scripts are refused by a content policy.
    lum::base::CStringUtf8 shownPage() const;

    // The save dialog (tests install their own; empty restores Qt's).
    using SaveFileChooser =
        std::function<QString(QWidget* parent, const QString& caption, const QString& start,
                              const QString& filters, QString* selectedFilter)>;
    static void setSaveFileChooser(SaveFileChooser chooser);

    scl::IButton* saveButton() const { return m_btnSave.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }

private:
    lum::base::CStringUtf8 m_page;
    std::unique_ptr<scl::IStatic> m_lblButtonsBackground;
    std::unique_ptr<scl::IButton> m_btnSave;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms
