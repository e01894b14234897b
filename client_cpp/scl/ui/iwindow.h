/*
 * Declares the common base of all windows, the assertion macro and the casts between interfaces.
 * IWindow carries the non-virtual logic of identity, ownership and child lookup, and leaves
 * geometry, focus and painting to pure virtual methods that each back end fills in. A back end
 * creates its Qt object and hands it to postCreateWindow, after which isWindow() is true until the
 * object is detached, destroyed or deleted by Qt. Methods such as move, resize and setClientSize
 * all end in the virtual setWindowRect, so a back end needs to supply only that one.
 */
#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/base/sclcontroltext.h"
#include "scl/base/sclimage.h"
#include "scl/base/scltimer.h"

#include <QCursor>
#include <QObject>
#include <QPointer>

#include <vector>

class QFont;

namespace Poker::scl
{

class IControl;
class IForm;
class IStatic;

// Stops the program with the condition's text: a programming error, not an input case.
[[noreturn]] void sclAssertFailed(const char* text, const char* file, int line);

// Active in every build, as it does not look at NDEBUG. The do-while makes it a single statement,
// so it can stand in an if without braces and before an else.
#define SCL_ASSERT(cond)                                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        if (!(cond))                                                                                         \
            ::Poker::scl::sclAssertFailed(#cond, __FILE__, __LINE__);                                        \
    } while (0)

// The base of every window of the control layer: forms, panels and controls. It wraps
// one Qt object of a windowing back end (0 widgets, 1 Quick) and binds it back to this
// interface through the object's "sclObjAddress" property.
class IWindow : public CControlText, public CTimersHolder
{
public:
    IWindow();
    IWindow(QObject* object, bool owns);
    ~IWindow() override;
    // No copies: the Qt object stores the address of one window, and two owners would both delete
    // the object.
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;

    // Never returns null: it stops the program when there is no object, so ask isWindow() first if
    // that can happen.
    QObject* qObject() const;
    // Can turn false without any call on this window, as soon as Qt deletes the object.
    bool isWindow() const { return !m_window.isNull(); }
    bool ownsWindow() const { return m_owns; }
    int ctrlID() const;
    void setCtrlID(int id);
    lum::base::CStringUtf8 ctrlTag() const;
    void setCtrlTag(const lum::base::CStringUtf8& tag);
    std::vector<IWindow*> childWindows() const;
    IWindow* findChildWindow(int id) const;
    // The topmost ancestor, or null when there is no parent; includeOwner is handed to
    // parentWindow at each step.
    IWindow* rootWindow(bool includeOwner);
    void destroyChildWindows();
    void attachWindow(const IWindow& other);

    void move(int x, int y);
    void move(const CPoint& p) { move(p.x, p.y); }
    void resize(int w, int h);
    void resize(const CSize& s) { resize(s.width, s.height); }
    void setWindowRect(int x, int y, int w, int h);
    void setClientSize(const CSize& size);
    void setClientSize(int w, int h) { setClientSize(CSize(w, h)); }
    void setMinimumSize(int w, int h) { setMinimumSize(CSize(w, h)); }

    static IWindow* windowFromQObject(QObject* object);
    static std::vector<IWindow*> topLevelWindows();
    static IWindow* focusWindow();
    static void showAllTopLevelWindows();
    // "LUM" and the object's address in upper-case hexadecimal digits.
    static lum::base::CStringUtf8 objectNameOf(const QObject* object);
    // Every "%1" becomes `value`; "%" before any other character is dropped, as is a final "%".
    static lum::base::CStringUtf8 formatTemplate(const char* text, const lum::base::CStringUtf8& value);

    static const lum::base::CStringUtf8& verticalScrollBarStyle();
    static const lum::base::CStringUtf8& horizontalScrollBarStyle();

    // Text settings that a live window shows at once.
    void setFont(const CFont& f) override;
    void setHighlightFont(const CFont& f) override;
    void setAdjustFont(bool on) override;
    void setTextMargins(const CTextMargins& m) override;
    using CControlText::setTextMargins;

    // With owns set, the destructor deletes the object; otherwise it only lets go of it.
    virtual void attachWindow(QObject* object, bool owns);
    virtual void detachWindow();
    // Removes the Qt object and its child windows but not this C++ object, which can then take a
    // new Qt object through postCreateWindow.
    virtual void destroyWindow();
    virtual void showWindow(bool show) { showWindowImmediately(show); }
    virtual int subsystem() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool hasFocus() const = 0;
    virtual bool isTabStop() const = 0;
    virtual void setTabStop(bool on) = 0;
    virtual void setFocus() = 0;
    virtual bool isTopLevel() const = 0;
    virtual IWindow* parentWindow(bool includeOwner) const = 0;
    virtual void setParent(IWindow* parent) = 0;
    virtual QCursor cursor() const = 0;
    virtual void setCursor(const QCursor& c) = 0;
    virtual void unsetCursor() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isModal() const = 0;
    virtual bool isActive() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual CPosition clientRect() const = 0;
    virtual CPosition windowRect() const = 0;
    // The same as windowRect unless a back end tells the two apart.
    virtual CPosition windowGeometry() const { return windowRect(); }
    virtual CPoint mapFromGlobal(const CPoint& p) const = 0;
    virtual CPoint mapToGlobal(const CPoint& p) const = 0;
    virtual lum::base::CStringUtf8 styleSheet() const = 0;
    virtual bool isAncestorOf(const IWindow* other) const = 0;
    virtual bool close() = 0;
    virtual void invalidate() = 0;
    virtual void setUpdatesEnabled(bool enabled) = 0;
    virtual bool grabImage(CImage& image, const CPoint& offset) = 0;
    virtual void setModality(int modality, bool applicationModal) = 0;
    virtual void setWindowRect(const CPosition& rect) = 0;
    virtual void invalidateRect() = 0;
    virtual void setMinimumSize(const CSize& size) = 0;
    virtual void showWindowImmediately(bool show) = 0;
    virtual void applyQFont(const QFont& font) = 0;
    // Does nothing by default, so a back end without text of its own need not override it.
    virtual void applyText() {}
    virtual void applyStyleSheet() = 0;
    virtual void updateContent() = 0;
    virtual void lower() = 0;
    virtual void raise() = 0;
    virtual void stackUnder(IWindow* other) = 0;
    // To be called once for each new Qt object. It takes ownership, names the object, and sets the
    // id and the address that windowFromQObject reads.
    virtual void postCreateWindow(QObject* object, int ctrlId);

private:
    void forgetObject();

    // A QPointer becomes null by itself when the object dies, so a parent deleting its Qt children
    // leaves no dangling pointer here.
    QPointer<QObject> m_window;
    // Read by the destructor to choose between deleting the object and letting go of it.
    bool m_owns = false;
};

// Casts between the interfaces of one control-layer object; a non-null object that
// lacks the interface is a programming error.
template <typename To, typename From> To* sclCast(From* obj)
{
    // A dynamic_cast can cross from one base to a sibling base of the same object, which a
    // static_cast between unrelated interfaces cannot. Null goes in and comes out as null; only a
    // real object without the interface stops the program.
    To* ptr = obj ? dynamic_cast<To*>(obj) : nullptr;
    SCL_ASSERT(obj == nullptr || ptr != nullptr);
    return ptr;
}
template <typename To, typename From> const To* sclCast(const From* obj)
{
    const To* ptr = obj ? dynamic_cast<const To*>(obj) : nullptr;
    SCL_ASSERT(obj == nullptr || ptr != nullptr);
    return ptr;
}

// Reaches the window side of an interface that does not itself derive from IWindow, as ITrackBar
// does with WIN(this). The result is null only for a null argument.
template <typename T> IWindow* WIN(T* obj)
{
    return sclCast<IWindow>(obj);
}
template <typename T> const IWindow* WIN(const T* obj)
{
    return sclCast<IWindow>(obj);
}

} // namespace Poker::scl
