#pragma once

#include <QDialog>

class QWindow;

namespace Poker::scl
{

class IForm;

// The QDialog behind every widgets dialog form: accepting asks the form to save its
// data and whether it may close, and a finished run is reported to the form.
class QtCustomDialog : public QDialog
{
    Q_OBJECT
public:
    QtCustomDialog(QWidget* parent, QWindow* owner, IForm* form);
    ~QtCustomDialog() override;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IForm* m_form;
};

} // namespace Poker::scl
