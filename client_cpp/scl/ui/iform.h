#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"
#include "scl/ui/cformbackground.h"
#include "scl/ui/iwindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Poker::scl
{

class QtFormEventWatcher;
class CFormWindowDelegate;

// Completion of an asynchronous dialog or message box: (result, checked).
using CModalCallback = std::function<void(int, bool)>;

// The data a skinned message-box form is built from.
class CMessageBoxFormData
{
public:
    CMessageBoxFormData(int kind, const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                        bool yesNo, const lum::base::CStringUtf8& checkText, bool checked);
    virtual ~CMessageBoxFormData() = default;
    virtual bool isChecked() const { return m_checked != 0; }

    int m_kind = 0;
    lum::base::CStringUtf8 m_text;
    lum::base::CStringUtf8 m_caption;
    int m_yesNo = 0;
    lum::base::CStringUtf8 m_checkText;
    int m_checked = 0;
};

// Every window, dialog and panel of the client. Implemented once per back end by
// CFormImpl; the back-end operations are pure here.
class IForm : public CFormBackground
{
public:
    // Message-box kinds, as QMessageBox icons.
    enum EMessageKind
    {
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };

    IForm();
    ~IForm() override;
    IForm(const IForm&) = delete;
    IForm& operator=(const IForm&) = delete;

    // 0: a widgets form; any other subsystem: null. The caller owns the form.
    static IForm* createInstance(int subsystem);

    virtual int requiredOrientation() const { return m_requiredOrientation; }
    virtual void setRequiredOrientation(int o) { m_requiredOrientation = o; }
    virtual bool isSwipeEnabled() const { return m_swipeEnabled; }
    virtual void setSwipeEnabled(bool on);
    virtual bool isTapAndHoldEnabled() const { return m_tapAndHoldEnabled; }
    virtual void setTapAndHoldEnabled(bool on);

    virtual QObject* createTopLevelForm(IForm* owner);
    virtual QObject* createPanel(IWindow* parent);
    virtual void createDialog(IForm* owner);
    virtual bool closeForm(int result);

    virtual int doModal(IForm* owner, bool showInactive = false);
    virtual void showModal(IForm* owner, CModalCallback callback, bool showInactive = false);
    virtual void endModal(int result);
    virtual void showWindowModal();

    virtual void setModalResult(int result);
    virtual int modalResult() const;

    // Data exchange of data forms: false when a field does not parse.
    virtual bool updateData(bool /*save*/) { return true; }
    virtual bool formMayClose() { return true; }
    virtual void formClosed(int /*result*/) {}
    // The layout pass: every child control is placed and sized from its design position.
    virtual void formResized(const CSize& oldSize, const CSize& newSize);
    virtual void liveResizeStarted(const CPosition& /*rect*/) {}
    virtual void formResizing(const CPosition& /*oldRect*/, CPosition& /*newRect*/, int /*edges*/) {}
    virtual void liveResizeFinished(const CPosition& /*rect*/, bool /*sizeChanged*/) {}
    virtual void formShown() {}
    virtual void formHidden() {}
    virtual void formActivated() {}
    virtual void formDeactivated() {}
    virtual void swipeGesture(const CPoint& /*from*/, const CPoint& /*to*/, int /*startSides*/,
                              int /*endSides*/)
    {
    }
    virtual void tapAndHoldGesture(const CPoint& /*pos*/) {}
    virtual bool keyPressed(int /*key*/, int /*modifiers*/) { return false; }
    // Keys before keyPressed; true when used.
    virtual bool handleKey(int /*key*/, int /*modifiers*/, const lum::base::CStringUtf8& /*text*/)
    {
        return false;
    }
    // Mouse hooks, positions in form coordinates.
    virtual void mousePressed(const CPoint& /*pos*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseReleased(const CPoint& /*pos*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseDoubleClicked(const CPoint& /*pos*/, bool /*left*/, bool /*right*/) {}
    virtual void mouseMoved(const CPoint& /*pos*/, bool /*leftHeld*/, bool /*rightHeld*/) {}
    virtual void mouseEntered(const CPoint& /*pos*/) {}
    virtual void mouseLeft() {}
    virtual void contextMenuRequested(const CPoint& /*globalPos*/, const CPoint& /*pos*/) {}
    // True when the wheel step was used.
    virtual bool wheelScrolled(const CPoint& /*pos*/, int /*delta*/) { return false; }
    virtual void formMoved(const CPoint& /*oldPos*/, const CPoint& /*newPos*/) {}
    virtual void focusChanged(IWindow* /*oldFocus*/, IWindow* /*newFocus*/) {}
    // Wraps programmatic changes (a skin reload, a size set in code) that the watcher must not see.
    void suspendEventWatcher();
    void resumeEventWatcher();
    bool isLiveResize() const { return m_liveResize; }

    // Window state; nothing for a panel.
    virtual void setMinimized();
    virtual void setMaximized();
    virtual void activate();
    virtual void showNormal();
    virtual void bringToFront();
    // The program's own raise (a table at the player's turn): as bringToFront() unless the player
    // is busy in another of the program's windows or a menu is open; then the form comes in front
    // without the keyboard focus, beneath the open menus, and a press in its first moments goes to
    // the window the player was using.
    void bringToFrontUnasked();
    // A window the player works in (a settings window, a search): while shown it stays above the
    // forms the program raises by itself and keeps the keyboard it holds.
    void setKeptAboveRaisedForms(bool kept) { m_keptAboveRaisedForms = kept; }
    bool isKeptAboveRaisedForms() const { return m_keptAboveRaisedForms; }
    // A window whose shown dialogs (the forms the player opens from it, modal or not) stay above
    // the forms the program raises, as kept windows do; the window itself does not.
    void setOwnedDialogsKeptAboveRaisedForms(bool kept) { m_ownedDialogsKeptAboveRaisedForms = kept; }
    bool areOwnedDialogsKeptAboveRaisedForms() const { return m_ownedDialogsKeptAboveRaisedForms; }
    virtual void setBorderless();
    virtual void applyFixedWindowFlags();
    virtual void centerOnScreen();

    // Back end.
    virtual unsigned windowFlags() const = 0;
    virtual void setWindowFlags(unsigned flags) = 0;
    virtual int windowState() const = 0;
    virtual void setWindowState(int state) = 0;
    virtual void activateWindow() = 0;
    virtual QObject* createUnderlyingObject(IWindow* owner) = 0;
    virtual QtFormEventWatcher* createEventWatcher() = 0;
    // A skinned message box, or null for a plain one.
    virtual IForm* createMessageBoxForm(const CMessageBoxFormData& /*data*/) { return nullptr; }

    // Background and layout.
    int backgroundWidth() const override;
    int backgroundHeight() const override;
    void layoutBackground() override;
    void setBackgroundImage(const CImage& image) override;
    IWindow* backgroundControl() const override;
    void createBackground();
    CSize scaledContentSize() const;
    void fitToAspectRatio(CSize& size, const CSize& reference) const;
    void fitToDesignAspectRatio(CSize& size) const { fitToAspectRatio(size, designSize()); }
    void layoutChildControl(IWindow* control, const CSize& contentSize);
    void moveChildControls(int dy);
    // The background control over the content area, below the menu bar.
    void placeBackground();
    void menuBarSizeChanged(const CSize& oldSize, const CSize& newSize);
    // A programmatic geometry change through the same hooks as a user resize.
    virtual void setFormRect(const CPosition& rect);

    // The keeper of the form's size rules towards the windowing system (top-level forms).
    CFormWindowDelegate* windowDelegate();
    virtual void requestUserAttention(bool request);

    virtual IForm* hostForm();
    bool isActiveForm(bool includeMessageBoxes);
    bool isBorderless() const;
    bool isDialog() const { return m_isDialog; }
    bool isPanel() const { return m_isPanel; }
    bool constrainOnResize() const { return m_constrainOnResize; }
    QtFormEventWatcher* eventWatcher() const { return m_eventWatcher; }

    // Alternative ("resize-alt") scaling of the controls.
    virtual bool isAlternativeLayout() const { return false; }
    // The content size the skin was designed for, and the current one.
    virtual CSize baseSize() const;
    virtual CSize contentSize() const;

    // Focuses the control and warns that its value is not valid.
    void reportIncorrectValue(int ctrlId);

    // Message boxes. Blocking: QMessageBox::Ok/Yes/No/NoButton/Cancel; asynchronous callbacks
    // get 1 (Ok), 5 (Yes), 6 (No) or 0.
    virtual int showNativeMessageBox(int kind, const lum::base::CStringUtf8& text,
                                     const lum::base::CStringUtf8& caption, bool yesNo, bool showInactive,
                                     const lum::base::CStringUtf8& checkText, bool* checked);
    virtual void showNativeMessageBox(int kind, const lum::base::CStringUtf8& text,
                                      const lum::base::CStringUtf8& caption, bool yesNo, bool showInactive,
                                      const lum::base::CStringUtf8& checkText, bool checked,
                                      CModalCallback callback);
    void showInformation(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                         bool showInactive = false);
    void showWarning(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                     bool showInactive = false);
    void showError(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                   bool showInactive = false);
    bool askQuestion(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                     bool showInactive = false);
    bool askQuestion(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                     const lum::base::CStringUtf8& checkText, bool* checked, bool showInactive = false);
    void askQuestion(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                     CModalCallback callback, bool showInactive = false);
    void askQuestion(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                     const lum::base::CStringUtf8& checkText, bool checked, CModalCallback callback,
                     bool showInactive = false);
    void showInformation(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                         CModalCallback callback, bool showInactive = false);

    void closeNativeMessageBox(QWidget* box);
    void closeLastNativeMessageBox();
    // The oldest open box closed as closeLastNativeMessageBox closes the newest.
    void closeFirstNativeMessageBox();
    void closeNativeMessageBoxes();
    void registerNativeMessageBox(QWidget* box);
    void unregisterNativeMessageBox(QWidget* box);
    bool hasNativeMessageBoxes() const { return !m_nativeMessageBoxes.empty(); }

    // Completion of the form's own dialog or of one of its asynchronous boxes.
    void onModalDialogFinished(QObject* sender, int result);

    static void applyOwnerScreen(QWidget* widget);
    // Moves a rectangle into an area, with a frame allowance; an over-wide one is centred.
    static void clampToScreen(CPosition& rect, const CPosition& area, int frameWidth, int frameHeight);
    static const CModalCallback emptyCallback;
    static bool s_skinnedMessageBoxes;

    bool m_deleteOnClose = false;

protected:
    // The owner that new windows of this form get: a panel gives way to the form that holds it.
    static IForm* walkOwner(IForm* owner);
    // The window that owns a modal run: the active modal dialog when it lives in the owner's tree.
    IWindow* resolveModalOwner(IWindow* owner);
    void dropEventWatcher();
    // Closes the open boxes, telling each callback (0, false) once; the modal callback is dropped.
    void releaseOnDestruction() noexcept;
    void attachEventWatcher();
    // The skinned box form, its dialog created, or null for a plain box.
    IForm* createSkinnedBox(int kind, const lum::base::CStringUtf8& text,
                            const lum::base::CStringUtf8& caption, bool yesNo,
                            const lum::base::CStringUtf8& checkText, bool checked);
    IForm* skinnedBoxOwner();

    bool m_isDialog = false;
    bool m_isPanel = false;
    int m_requiredOrientation = 0;
    bool m_liveResize = false;
    bool m_constrainOnResize = true;
    bool m_keptAboveRaisedForms = false;
    bool m_ownedDialogsKeptAboveRaisedForms = false;

    struct CBoxEntry
    {
        QPointer<QWidget> box;
        bool yesNo = false;
        CModalCallback callback;
        // The box set the arrow cursor and restores it when it completes.
        bool cursorSet = false;
    };
    std::vector<CBoxEntry> m_nativeMessageBoxes;
    QtFormEventWatcher* m_eventWatcher = nullptr;
    CModalCallback m_modalCallback;
    bool m_swipeEnabled = false;
    bool m_tapAndHoldEnabled = false;
    // Expires with the form object, so runs that re-enter the event loop know whether it survived.
    std::unique_ptr<IWindow> m_background;
    std::unique_ptr<CFormWindowDelegate> m_windowDelegate;
    std::shared_ptr<int> m_lifeToken = std::make_shared<int>(0);
};

template <typename T> IForm* FORM(T* obj)
{
    return sclCast<IForm>(obj);
}
template <typename T> const IForm* FORM(const T* obj)
{
    return sclCast<IForm>(obj);
}

// A number in the C form or in the current language's form; "" is 0.
// Throws lum::base::EConversionException.
double stringToDouble(const lum::base::CStringUtf8& text);
lum::base::CStringUtf8 doubleToString(double value);

} // namespace Poker::scl
