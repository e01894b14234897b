#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

namespace Poker::scl
{

class IStatic;

// The Quick-side object of a static or hyperlink: a Label with a background image; a plain
// static loses the label's mouse area.
class QtQuickLabel : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickLabel(IStatic* owner);
    ~QtQuickLabel() override;

    void updateItem() override;

    Q_INVOKABLE void onLinkClicked(const QString& link);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();
    Q_INVOKABLE void onMousePress();
    Q_INVOKABLE void onMouseRelease() {}

protected:
    bool prepareItem() override;

private:
    IStatic* m_static;
    bool m_isHyperLink;
};

} // namespace Poker::scl
