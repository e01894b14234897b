#pragma once

#include <QMessageBox>

class QWindow;

namespace Poker::scl
{

// The QMessageBox behind plain message boxes: it opens on its owner's window and screen.
class QtCustomMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    QtCustomMessageBox(QWidget* parent, QWindow* owner);
    ~QtCustomMessageBox() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// Records the owner window and screen a new dialog or box must open on.
void storeOwnerWindowAndScreen(QWidget* widget, QWidget* parent, QWindow* owner);
// Makes a pending "ownerWindow" the transient parent of the widget's native window.
void applyOwnerWindow(QWidget* widget);

} // namespace Poker::scl
