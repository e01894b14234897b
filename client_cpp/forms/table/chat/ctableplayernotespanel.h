#pragma once

#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>

namespace Poker::gui
{
class CGameDataHelperBase;
}

namespace Poker::forms
{

// The notes tab: the note on the selected player (chosen in the player selection panel opened
// beside it), saved 5 s after the last change, when another player is picked and when the panel
// closes; a delete button. A change tells every window by a notification of kind 61 with the
// player id. At an anonymous table nothing can be written.
class CTablePlayerNotesPanel : public gui::CWidgetPokerPanel,
                               public gui::CPokerDialogsHolder,
                               public scl::IRichEditEvents,
                               public scl::IButtonEvents
{
public:
    static constexpr int kSaveTimerId = 9083;
    static constexpr int kSaveDelayMs = 5000;
    static constexpr int kNoteEditId = 11759;
    static constexpr int kDeleteId = 11651;
    static constexpr int kNoteChanged = 61;
    static constexpr uint32_t kAnonymousTable = 0x40;

    CTablePlayerNotesPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::IPokerDialog* owner, gui::CGameDataHelperBase* gameData,
                           const lum::base::CStringUtf8& skinPath, int formTag = 2);
    ~CTablePlayerNotesPanel() override;

    void setSkinPath(const lum::base::CStringUtf8& path) { m_skinPath = path; }
    // An owner that deletes the panel itself (the side panel's tabs) turns the deletion off.
    void setDeleteOnClose(bool on) { m_deleteOnClose = on; }
    void selectPlayer(uint32_t playerId);
    void closePlayerSelection();
    uint32_t playerId() const { return m_playerId; }
    scl::IRichEdit& noteEdit() const { return *m_noteEdit; }
    scl::IButton& deleteButton() const { return *m_deleteButton; }
    gui::IPokerPanel* playerSelection() const { return m_playerSelection; }
    bool isAnonymousTable() const;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void showWindowImmediately(bool show) override;
    void formClosed(int result) override;
    void onTimerFired(scl::CTimer* timer) override;
    void LoadSkin() override;
    void EnableControls() override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void richEditTextChanged(scl::IRichEdit* sender) override;
    void buttonClicked(scl::IButton* button) override;

private:
    void saveNote();
    void deleteNote();
    void setNoteText(const lum::base::CStringUtf8& text);
    void notifyNoteChanged();

    cdm::IClientSessionState* m_dataModel;
    gui::IPokerDialog* m_owner;
    gui::CGameDataHelperBase* m_gameData;
    lum::base::CStringUtf8 m_skinPath;
    int m_formTag;
    uint32_t m_playerId = 0;
    bool m_settingText = false;
    std::unique_ptr<scl::IRichEdit> m_noteEdit;
    std::unique_ptr<scl::IButton> m_deleteButton;
    gui::IPokerPanel* m_playerSelection = nullptr;
    std::unique_ptr<scl::IStatic> m_notesLabel;
};

} // namespace Poker::forms
