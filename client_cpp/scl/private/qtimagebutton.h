#pragma once

#include <QPushButton>

namespace Poker::scl
{

class CWidgetButton;

// The push button behind CWidgetButton: paints the owner's band, icon and text, and
// leaves Up and Down to its parent.
class QtImageButton : public QPushButton
{
public:
    QtImageButton(CWidgetButton* owner, QWidget* parent);
    void setOwner(CWidgetButton* owner) { m_owner = owner; }
    CWidgetButton* owner() const { return m_owner; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CWidgetButton* m_owner;
};

} // namespace Poker::scl
