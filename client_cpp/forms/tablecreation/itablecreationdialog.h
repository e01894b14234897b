#pragma once

#include "scl/ui/ibutton.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableCreationDesktopPanel;

// The top-level dialog around the desktop table creation panel, with its own create and cancel
// buttons. For the caller the result 7 means a table was created, 0 that the player cancelled.
class ITableCreationDialog
{
public:
    static constexpr int kCreateId = 1;
    static constexpr int kCreateAndStartId = 5;
    static constexpr int kCancelId = 0;

    virtual ~ITableCreationDialog();

    // The widgets dialog; the caller shows it and deletes it.
    static ITableCreationDialog* create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                        int32_t gameType, uint32_t reserved);

    // The panel made for the dialog's last skin load (null before one).
    CTableCreationDesktopPanel* tableCreationPanel() const;
    gui::IPokerPanel* containerPanel() const { return m_container; }
    bool ownsPanel() const { return m_ownsPanel; }
    // The result the dialog closed with last (-1 while it has not closed).
    int closedResult() const { return m_closedResult; }
    scl::IButton* createButton() const { return m_btnCreate.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }
    virtual gui::IPokerDialog& dialog() = 0;

protected:
    ITableCreationDialog(int32_t gameType, uint32_t reserved, int backEnd, scl::IButtonEvents* events);

    // Closes (-1) and deletes the panels of an earlier load.
    void dropPanels();

    int32_t m_gameType;
    uint32_t m_reserved;
    bool m_ownsPanel = true;
    int m_closedResult = -1;
    gui::IPokerPanel* m_container = nullptr;
    gui::IPokerPanel* m_panel = nullptr;
    std::unique_ptr<scl::IButton> m_btnCreate;
    std::unique_ptr<scl::IButton> m_btnCreateAndStart;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
