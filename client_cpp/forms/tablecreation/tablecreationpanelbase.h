/*
 * Holds the state of a panel that composes a poker table: the record being edited, the controls
 * that edit it and the hooks that a derived panel overrides. It receives button, check box, edit
 * and label events through its four listener bases. The constructor is protected and panelDialog
 * is pure virtual, so only a concrete derived panel can exist, and that panel supplies the dialog.
 * The control ids and flag masks are class constants, so derived panels and this logic share one
 * set of numbers.
 */
#pragma once

#include "forms/tablecreation/tablecreationservices.h"
#include "lum/base/cstringutf8.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm
{
// The code below uses this type, like IPokerDialog and IWindow, only through pointers and
// references, so a forward declaration is enough. Code that calls its methods must include its
// header.
class CNotification;
}
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::scl
{
class IWindow;
}

namespace Poker::forms
{

// The logic of the table creation panel: the table being composed, its defaults, the rules a
// change of game type runs, the checks, the creation request and the replies to it. The back
// end's panel (CTableCreationPanelBaseImpl) places the controls.
class ITableCreationPanelBase : public scl::IButtonEvents,
                                public scl::ICheckBoxEvents,
                                public scl::IEditEvents,
                                public scl::IStaticEvents
{
public:
    // The field ids run without a gap from 10101 to 10111, each used once, so an id alone
    // identifies a control. A new one has to stay distinct from these and from the small button
    // ids below.
    static constexpr int kNameId = 10101;
    static constexpr int kPasswordId = 10102;
    static constexpr int kPasswordConfirmId = 10103;
    static constexpr int kRequireTagId = 10104;
    static constexpr int kTagId = 10105;
    static constexpr int kBuyInConfirmationId = 10106;
    static constexpr int kStraddleId = 10107;
    static constexpr int kAllInFoldId = 10108;
    static constexpr int kRunItTwiceId = 10109;
    static constexpr int kAnonymousId = 10110;
    static constexpr int kRestraddleId = 10111;
    // The button ids 1, 5 and 0 lie outside the field block. kCreatedResult is 7 and equals none
    // of them, so a host that receives 7 can't confuse it with a button id.
    static constexpr int kCreateId = 1;
    static constexpr int kCreateAndStartId = 5;
    static constexpr int kCancelId = 0;
    // The host's result after a table was created.
    static constexpr int kCreatedResult = 7;

    // Each mask is a single bit, so they combine without overlap: 0x20 | 0x40 | 0x400 is 0x460.
    // Test them with &, because an == comparison fails as soon as a second bit is set.
    static constexpr uint32_t kStraddleFlag = 0x20;
    static constexpr uint32_t kAnonymousFlag = 0x40;
    static constexpr uint32_t kAllInFoldFlag = 0x400;

    // Game type families.
    static bool isChineseFamily(int32_t gameType);
    // Static like its neighbours and given only the game type, so it can be asked before a panel
    // exists.
    static bool isOpenFaceFamily(int32_t gameType);
    static bool isPineappleFamily(int32_t gameType);
    static bool isOmahaFamily(int32_t gameType);
    static bool isBlindFamily(int32_t gameType);
    static bool isStudFamily(int32_t gameType);

    ~ITableCreationPanelBase() override;

    void buttonClicked(scl::IButton* button) override;
    // A toggle does nothing at this level. A derived panel that must react at once, for instance
    // to enable a dependent box, overrides this.
    void checkBoxStateChanged(scl::ICheckBox* /*sender*/) override {}
    void staticClicked(scl::IStatic* label) override;

    virtual void applyDefaultSeats();
    // The low-bet choices must be rebuilt: the desktop form's business.
    virtual void updateLowBets() {}
    virtual void updateGameTypeControls(int32_t gameType);
    virtual void applyChanges();
    virtual bool checkData();
    virtual void createTable();
    virtual void showDataError(const lum::base::CStringUtf8& text, scl::IWindow* control);
    virtual void closePanel(int result);
    virtual bool isModifyingTable() const;

    // The record's pot type for the new game type after the previous one; the flags say what
    // changed with it.
    struct CPotTypeChoice
    {
        // The three flags are independent, so one change of type can set several. They start
        // false, which makes a default-constructed choice mean that nothing changed.
        bool familyChanged = false;
        bool openFaceChanged = false;
        bool seatsReset = false;
    };
    // The flags describe a step from one type to another, which the new type alone can't tell.
    // Both parameters are int32_t, so swapped arguments compile and describe the opposite step.
    CPotTypeChoice choosePotType(int32_t newType, int32_t previousType);

    const Poker::CTableInfo& table() const { return m_table; }
    // Hands out the live record, not a copy. A write through it changes m_table at once and by
    // itself refreshes no control, and the reference is valid only while the panel lives.
    Poker::CTableInfo& table() { return m_table; }
    uint32_t clubId() const { return m_clubId; }
    bool startFlag() const { return m_start; }
    gui::IPokerDialog* host() const { return m_host; }
    // From here to cancelButton the accessors lend plain pointers. The panel keeps ownership, so a
    // caller must neither delete one nor hold it after the control is released. A control that has
    // not been created reads as null.
    scl::IStatic* lowBetLabel() const { return m_stLowBet.get(); }
    scl::IStatic* potTypeLabel() const { return m_stPotType.get(); }
    scl::IStatic* scoringMethodLabel() const { return m_stScoringMethod.get(); }
    scl::IStatic* mixedGameLabel() const { return m_stMixedGameType.get(); }
    scl::IStatic* runItTwiceLabel() const { return m_stRunItTwice.get(); }
    scl::IStatic* speedLabel() const { return m_stTableSpeed.get(); }
    scl::IEdit* nameEdit() const { return m_edName.get(); }
    scl::IEdit* passwordEdit() const { return m_edPassword.get(); }
    scl::IEdit* passwordConfirmEdit() const { return m_edPasswordConfirm.get(); }
    scl::IEdit* tagEdit() const { return m_edTag.get(); }
    scl::ICheckBox* requireTagBox() const { return m_chkRequireTag.get(); }
    scl::ICheckBox* straddleBox() const { return m_chkStraddle.get(); }
    scl::ICheckBox* restraddleBox() const { return m_chkRestraddle.get(); }
    scl::ICheckBox* anonymousBox() const { return m_chkAnonymous.get(); }
    scl::ICheckBox* runItTwiceBox() const { return m_chkRunItTwice.get(); }
    scl::ICheckBox* allInFoldBox() const { return m_chkAllInFold.get(); }
    scl::IStatic* straddleLabel() const { return m_stStraddle.get(); }
    scl::IStatic* restraddleLabel() const { return m_stRestraddle.get(); }
    scl::IStatic* anonymousLabel() const { return m_stAnonymous.get(); }
    scl::IButton* createButton() const { return m_btnCreate.get(); }
    scl::IButton* createAndStartButton() const { return m_btnCreateAndStart.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }

    // The panel as a dialog of the framework.
    virtual gui::IPokerDialog& panelDialog() = 0;

protected:
    ITableCreationPanelBase(gui::IPokerDialog* host, int32_t gameType, uint32_t clubId, int backEnd);

    void loadDefaultMixedGame();
    // The controls from "/createtable"; the base LoadSkin ran before.
    void loadControls();
    bool exchangeFields(bool save);
    // The create buttons' state: after the base EnableControls.
    void enableCreateButtons();
    // The reply to the request, when it is one of this panel's; true when handled.
    bool routeReply(const cdm::CNotification& notification);
    virtual void onCreateTableResponse(const cdm::CNotification& notification);
    virtual void onTablesListResponse(const cdm::CNotification& notification);
    // An opaque identity that fits the requester parameter of the service's request calls. As a
    // const void pointer it is meant for comparing, not for reaching the object behind it.
    const void* requester();
    // Not virtual, so a derived panel with controls of its own has to release those itself.
    void destroyControls();
    lum::base::CStringUtf8 text(const char* id);

    // A plain pointer, so the panel doesn't own its host. Neither this nor m_clubId has an
    // initializer here, so a constructor must set both before anything reads them.
    gui::IPokerDialog* m_host;
    uint32_t m_clubId;
    Poker::CTableInfo m_table;
    // A second full record: edits to m_table leave it untouched until it is assigned.
    Poker::CTableInfo m_applied;
    bool m_start = false;
    // Kept beside the record because requestCreateTable takes the password as an argument separate
    // from the table. The confirmation is a string of its own, so the two can differ until they
    // are compared.
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_passwordConfirm;

    // Members are destroyed in reverse order, so remaining controls go from m_btnCancel up to this
    // one, and before m_table. The control headers are included above because unique_ptr needs the
    // complete type wherever it deletes.
    std::unique_ptr<scl::IStatic> m_stName;
    std::unique_ptr<scl::IEdit> m_edName;
    std::unique_ptr<scl::IStatic> m_stPassword;
    std::unique_ptr<scl::IEdit> m_edPassword;
    std::unique_ptr<scl::IStatic> m_stPasswordConfirm;
    std::unique_ptr<scl::IEdit> m_edPasswordConfirm;
    std::unique_ptr<scl::ICheckBox> m_chkRequireTag;
    std::unique_ptr<scl::IStatic> m_stTag;
    std::unique_ptr<scl::IEdit> m_edTag;
    std::unique_ptr<scl::IStatic> m_stGameType;
    std::unique_ptr<scl::IStatic> m_stLowBet;
    std::unique_ptr<scl::IStatic> m_stNumPlayers;
    std::unique_ptr<scl::IStatic> m_stTableSpeed;
    std::unique_ptr<scl::IStatic> m_stPotType;
    std::unique_ptr<scl::IStatic> m_stScoringMethod;
    std::unique_ptr<scl::IStatic> m_stMixedGameType;
    std::unique_ptr<scl::IStatic> m_stGameDuration;
    std::unique_ptr<scl::IStatic> m_stBuyInConfirmation;
    std::unique_ptr<scl::ICheckBox> m_chkBuyInConfirmation;
    std::unique_ptr<scl::IStatic> m_stStraddle;
    std::unique_ptr<scl::ICheckBox> m_chkStraddle;
    std::unique_ptr<scl::IStatic> m_stRestraddle;
    std::unique_ptr<scl::ICheckBox> m_chkRestraddle;
    std::unique_ptr<scl::IStatic> m_stAllInFold;
    std::unique_ptr<scl::ICheckBox> m_chkAllInFold;
    std::unique_ptr<scl::IStatic> m_stRunItTwice;
    std::unique_ptr<scl::ICheckBox> m_chkRunItTwice;
    std::unique_ptr<scl::IStatic> m_stAnonymous;
    std::unique_ptr<scl::ICheckBox> m_chkAnonymous;
    std::unique_ptr<scl::IStatic> m_stMinBuyIn;
    std::unique_ptr<scl::IStatic> m_stMaxBuyIn;
    std::unique_ptr<scl::IButton> m_btnCreate;
    std::unique_ptr<scl::IButton> m_btnCreateAndStart;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
