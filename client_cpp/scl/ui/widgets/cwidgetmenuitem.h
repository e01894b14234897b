/*
 * Declares the menu item that forwards text, state, shortcut and icon to a QAction. Items either
 * create their action or wrap one that exists, and after that both kinds go through the same
 * accessors.
 */
#pragma once

#include "scl/ui/imenuitem.h"

class QAction;

namespace Poker::scl
{

// A menu item on a QAction.
class CWidgetMenuItem : public IMenuItem
{
public:
    CWidgetMenuItem(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& shortcut,
                    bool applicationWide);
    CWidgetMenuItem(const lum::base::CStringUtf8& text, int commandId, const lum::base::CStringUtf8& shortcut,
                    bool applicationWide);
    // A null subMenu is accepted and gives an item with empty text.
    CWidgetMenuItem(IMenu* subMenu, const lum::base::CStringUtf8& shortcut, bool applicationWide);
    // Wraps an existing action; its sub-menu is the menu registered on the action's QMenu.
    CWidgetMenuItem(QObject* action, bool takeOwnership);
    ~CWidgetMenuItem() override;

    void createAction(const lum::base::CStringUtf8& text, int commandId,
                      const lum::base::CStringUtf8& shortcut, bool applicationWide) override;
    void setSubMenu(IMenu* menu) override;
    int subsystem() const override { return 0; }
    bool isSeparator() const override;
    IMenu* parentMenu() const override;
    lum::base::CStringUtf8 text() const override;
    // The text "-" is special: it makes the item a separator.
    void setText(const lum::base::CStringUtf8& text) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    int64_t data() const override;
    void setData(int64_t value) override;
    void setShortcut(const lum::base::CStringUtf8& keys, bool applicationWide) override;
    void setImage(const CImage& image) override;

    // Null when the item has no action or holds another type of object, so test it before use.
    QAction* action() const;
};

} // namespace Poker::scl
