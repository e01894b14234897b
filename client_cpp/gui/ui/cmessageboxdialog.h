#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

namespace Poker::gui
{

// Keeps the box in front of the window it belongs to, with the keyboard: raised and activated when
// it shows and whenever that window is activated while the box stands over it. Once per box.
void keepBoxInFront(QWidget* box);

// A message box drawn from the skin: an icon of its kind, the text over a column of line
// statics (the lines it does not need fold away), an optional check box and OK or Yes and
// No. It closes with 1 (OK), 5 (Yes), 6 (No), or 0 when it could not start.
class CMessageBoxDialog : public CWidgetPokerDialog,
                          public scl::CMessageBoxFormData,
                          public scl::IButtonEvents,
                          public scl::ICheckBoxEvents
{
public:
    static constexpr int kMaxLines = 100;

    CMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, int kind,
                      const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption, bool yesNo,
                      const lum::base::CStringUtf8& checkBoxText, bool checkBoxFlag);
    CMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CMessageBoxDialog() override;

    // The client skin's loader and texts.
    CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;

    virtual void createButtons(scl::IButton& button);
    lum::base::CStringUtf8 skinPath() const override { return "/message_box"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void StretchBackground(bool folded) override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    const std::vector<std::unique_ptr<scl::CWidgetStatic>>& lines() const { return m_stLines; }
    scl::CWidgetStatic& textStatic() { return m_stText; }
    scl::CWidgetStatic& bottomStatic() { return m_stBottom; }
    scl::CWidgetStatic& iconStatic() { return m_stIcon; }
    scl::CWidgetCheckBox& checkBox() { return m_chkCheckBox; }
    scl::CWidgetButton& okButton() { return m_btnOk; }
    scl::CWidgetButton& yesButton() { return m_btnYes; }
    scl::CWidgetButton& noButton() { return m_btnNo; }
    const scl::CImageMatrix& icons() const { return m_icons; }

protected:
    void destroyWindow() override;
    bool isYesNo() const { return m_yesNo != 0; }
    // Loads a control afresh: a window left from an earlier load goes first.
    void loadStaticControl(scl::CWidgetStatic& control, const lum::base::CStringUtf8& node,
                           const lum::base::CStringUtf8& text);
    void loadLines();
    // Gives the window the shape of its ground picture (the picture's transparent corners show
    // what is beneath the box) and keeps it as the window or the picture changes size.
    void fitShapeToPicture();

    std::vector<std::unique_ptr<scl::CWidgetStatic>> m_stLines;
    scl::CWidgetStatic m_stTop;
    scl::CWidgetStatic m_stBottom;
    scl::CWidgetStatic m_stText;
    scl::CWidgetCheckBox m_chkCheckBox;
    scl::CWidgetButton m_btnOk;
    scl::CWidgetButton m_btnYes;
    scl::CWidgetButton m_btnNo;
    scl::CWidgetStatic m_stIcon;
    scl::CImageMatrix m_icons;
    QPointer<QObject> m_shape;
};

// The skinned box the dialog templates answer message boxes with.
scl::IForm* createMessageBoxDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   const scl::CMessageBoxFormData& data);

} // namespace Poker::gui
