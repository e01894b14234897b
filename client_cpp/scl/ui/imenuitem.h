#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace Poker::scl
{

class IMenu;

// One command of a menu: a Qt action with an integer command id, a text, a check
// state and, optionally, a sub-menu that it owns.
class IMenuItem
{
public:
    IMenuItem() = default;
    IMenuItem(QObject* action, bool ownsAction) : m_action(action), m_ownsAction(ownsAction) {}
    virtual ~IMenuItem();
    IMenuItem(const IMenuItem&) = delete;
    IMenuItem& operator=(const IMenuItem&) = delete;

    // -1 when the action carries no command id.
    virtual int commandId() const;
    virtual void setCommandId(int id);
    virtual IMenu* subMenu() const { return m_subMenu; }
    // Deletes the previous sub-menu.
    virtual void setSubMenu(IMenu* menu);
    virtual int subsystem() const = 0;
    virtual bool isSeparator() const = 0;
    virtual IMenu* parentMenu() const = 0;
    virtual lum::base::CStringUtf8 text() const = 0;
    // "-" turns the item into a separator.
    virtual void setText(const lum::base::CStringUtf8& text) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual int64_t data() const = 0;
    virtual void setData(int64_t value) = 0;
    virtual void setShortcut(const lum::base::CStringUtf8& keys, bool applicationWide) = 0;
    virtual void setImage(const CImage& image) = 0;
    virtual void createAction(const lum::base::CStringUtf8& text, int commandId,
                              const lum::base::CStringUtf8& shortcut, bool applicationWide);

    QObject* qObject() const;
    bool ownsAction() const { return m_ownsAction; }
    // The item hands its action to a menu, or takes it back when it leaves one.
    QObject* releaseAction();
    void takeAction() { m_ownsAction = true; }

    static IMenuItem* itemFromQObject(const QObject* object);

    // 0: a widgets item; any other subsystem: null. The caller owns the item.
    static IMenuItem* createInstance(int subsystem, const lum::base::CStringUtf8& text,
                                     const lum::base::CStringUtf8& shortcut, bool applicationWide);
    static IMenuItem* createInstance(int subsystem, const lum::base::CStringUtf8& text, int commandId,
                                     const lum::base::CStringUtf8& shortcut, bool applicationWide);
    static IMenuItem* createInstance(int subsystem, IMenu* subMenu, const lum::base::CStringUtf8& shortcut,
                                     bool applicationWide);
    static IMenuItem* createInstance(int subsystem, QObject* action, bool takeOwnership);

protected:
    QPointer<QObject> m_action;
    bool m_ownsAction = false;
    IMenu* m_subMenu = nullptr;
};

} // namespace Poker::scl
