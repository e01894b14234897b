/*
 * Prepares plain QDialogs for showing: swaps their texts for those of the process-wide string
 * bundle, fixes and widens their size, scales and centres them. The functions keep no state
 * between calls; widen starts from the geometry it finds, so a second call widens the dialog
 * again.
 */
#include "forms/designer/cdesignerdialogframe.h"

#include "config/clocalizedstringbundle.h"
#include "scl/base/sclqstring.h"
#include "utils/widgetutils.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <cassert>

namespace Poker::forms
{

namespace
{

QString bundleText(const char* id)
{
    return scl::toQString(CLocalizedStringBundle::instance().getText(id));
}

} // namespace

void CDesignerDialogFrame::fixWindow(QDialog* dialog)
{
    assert(dialog != nullptr && "dialog != nullptr");
    // Qt hides a visible window when its flags change, so this belongs before the dialog is shown.
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(dialog->size());
}

bool CDesignerDialogFrame::setTextIfKnown(QWidget* widget, const char* id)
{
    if (widget == nullptr || id == nullptr || !CLocalizedStringBundle::instance().hasKey(id))
        return false;
    const QString text = bundleText(id);
    // Check boxes, radio buttons and push buttons are all QAbstractButton. A widget of another
    // type gets the text as its window title, and the result is still true.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else
        widget->setWindowTitle(text);
    return true;
}

void CDesignerDialogFrame::applyTexts(QDialog* dialog, const char* titleId,
                                      std::initializer_list<CDesignerText> texts)
{
    assert(dialog != nullptr && "dialog != nullptr");
    if (titleId != nullptr && CLocalizedStringBundle::instance().hasKey(titleId))
        dialog->setWindowTitle(bundleText(titleId));
    for (const CDesignerText& text : texts)
        setTextIfKnown(text.widget, text.id);
}

bool CDesignerDialogFrame::isLongTextLanguage()
{
    return CLocalizedStringBundle::instance().suffix() == kLongTextLanguage;
}

void CDesignerDialogFrame::widen(QDialog* dialog, int extra)
{
    assert(dialog != nullptr && "dialog != nullptr");
    dialog->setFixedWidth(dialog->width() + extra);
    // Only direct children are adjusted, since deeper ones are placed relative to their parent and
    // move along with it. With extra 45, a label at x 10 and 100 wide becomes 145 wide, and an
    // edit at x 120 moves to 165.
    for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (child->isWindow())
            continue;
        if (qobject_cast<QLabel*>(child))
            child->setGeometry(child->x(), child->y(), child->width() + extra, child->height());
        else
            child->move(child->x() + extra, child->y());
    }
}

void CDesignerDialogFrame::widenForLanguage(QDialog* dialog)
{
    if (isLongTextLanguage())
        widen(dialog, kLongTextExtra);
}

void CDesignerDialogFrame::scaleAndCenter(QDialog* dialog)
{
    assert(dialog != nullptr && "dialog != nullptr");
    // The cast keeps the fraction: 1440 over 960 gives 1.5, where integer division would give 1.
    const double x = double(utils::baseScreenWidth()) / utils::widgetBaseWidth(dialog);
    const double y = double(utils::baseScreenHeight()) / utils::widgetBaseHeight(dialog);
    utils::scaleWidget(dialog, true, x, y);
    utils::moveDlgToCenterScreen(dialog);
}

} // namespace Poker::forms
