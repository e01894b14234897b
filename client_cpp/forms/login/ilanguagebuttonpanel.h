#pragma once

#include "gui/cpokerdialogsholder.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"

#include <memory>
#include <vector>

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
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// A checkable button named after the current language with its caption label: a press opens
// the language list (a second press closes it). The list registers with this panel as its
// owner, so however it closes the panel forgets it and unchecks the button.
class ILanguageButtonPanel : public gui::CPokerDialogsHolder, public scl::IButtonEvents
{
public:
    ~ILanguageButtonPanel() override;

    // Back end 0 widgets, 1 Quick; any other: null. The caller embeds it as a child panel.
    static ILanguageButtonPanel* create(int backEnd, cdm::IClientSessionState* dataModel,
                                        cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath);

    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void buttonClicked(scl::IButton* button) override;

    // Opens the list, or closes an open one (result 0).
    void openSelectionPanel();
    // Closes an open list (result 0); false when none is open.
    bool closeSelectionPanel();
    // The button's text and tooltip: the current language's name.
    void updateLanguageButton();
    // The list's skin path: the custom path with its last part replaced, empty for the default.
    lum::base::CStringUtf8 selectionPanelPath() const;

    gui::IPokerPanel* selectionPanel() const { return m_selectionPanel; }
    scl::IButton* languageButton() const { return m_button.get(); }
    scl::IStatic* captionLabel() const { return m_label.get(); }
    virtual gui::IPokerPanel* asPanel() = 0;

protected:
    ILanguageButtonPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                         lum::base::CStringUtf8 customPath);

    virtual gui::IPokerDialog& ownDialog() = 0;
    virtual int backEnd() const = 0;
    lum::base::CStringUtf8 ownSkinPath() const;
    void loadControls();
    // The panel was resized: an open list hides and is forgotten, the button unchecked; the
    // list closes (-1) and is deleted on a posted call.
    void dropSelectionPanel();
    void destroyDroppedPanels();
    // The panel closes: an open or dropped list is closed (-1) and deleted.
    void destroySelectionPanel();
    void destroyControls();

    cdm::IClientSessionState* m_dataModel;
    cc::CNotificationPump* m_pump;
    lum::base::CStringUtf8 m_customPath;
    std::unique_ptr<scl::IStatic> m_label;
    std::unique_ptr<scl::IButton> m_button;
    gui::IPokerPanel* m_selectionPanel = nullptr;
    // Dropped lists waiting for their posted deletion.
    std::vector<gui::IPokerPanel*> m_droppedPanels;
};

} // namespace Poker::forms
