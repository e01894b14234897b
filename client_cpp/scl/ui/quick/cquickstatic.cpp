/*
 * Shows stored text in a QtQuickLabel item. The full string stays in m_text and the item receives
 * a version fitted to its width, so each change of geometry derives the shown text again from the
 * original. Creation styles the item before the first text is applied.
 */
#include "scl/ui/quick/cquickstatic.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquicklabel.h"

#include <QFontMetrics>
#include <QQuickItem>
#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickStatic::CQuickStatic(const CCharacterImageMap* characterImages) : CStaticImpl(characterImages) {}

CQuickStatic::~CQuickStatic() = default;

bool CQuickStatic::createLabel(IWindow* parent, unsigned style, int ctrlId)
{
    return createQuickItem(std::make_unique<QtQuickLabel>(this), parent, style, ctrlId);
}

void CQuickStatic::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                          unsigned style, int ctrlId)
{
    if (!createLabel(parent, style, ctrlId))
        return;
    IStatic::create(parent, pos, text, font, style, ctrlId);
    applyStyleSheet();
    applyText();
}

bool CQuickStatic::wordWrap() const
{
    if (!isWindow())
        return false;
    const QVariant mode = qObject()->property("wrapMode");
    return mode.isValid() && mode.toInt() != 0;
}

void CQuickStatic::detachWindow()
{
    if (isWindow() && m_qtControl)
    {
        // The wrapper lets go of the item before it is destroyed itself, and only then does the
        // base class detach.
        m_qtControl->releaseItem();
        m_qtControl.reset();
    }
    IWindow::detachWindow();
}

void CQuickStatic::setWindowRect(const CPosition& rect)
{
    // The new width must be in place first, because the elision measures against it.
    CQuickControl::setWindowRect(rect);
    applyText();
}

void CQuickStatic::applyText()
{
    if (!isWindow())
        return;
    QObject* item = qObject();
    // The item emits no signals while its text is replaced, until this function returns.
    const QSignalBlocker blocker(item);
    // With a character image map the label's own text is kept empty.
    if (m_characterImages)
    {
        QtQuickControl::setQuickItemText(item, CStringUtf8());
        return;
    }
    CStringUtf8 shown = m_text;
    const QVariant format = item->property("textFormat");
    const bool rich = format.isValid() && format.toInt() == 1;
    // Text with a line feed, rich text and text with an adjusted font pass unchanged. One plain
    // line is cut at the right with an ellipsis once it is wider than the item.
    if (!shown.contains("\n") && !rich && !isAdjustFont())
    {
        const QFontMetrics metrics(font().qFont());
        const int width = static_cast<int>(qItem()->width());
        shown =
            fromQString(metrics.elidedText(toQString(shown), Qt::ElideRight, width, Qt::TextShowMnemonic));
    }
    QtQuickControl::setQuickItemText(item, shown);
}

void CQuickStatic::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    if (!isWindow())
        return;
    QObject* item = qObject();
    const CTextMargins& m = textMargins();
    item->setProperty("leftPadding", m.left);
    item->setProperty("topPadding", m.top);
    item->setProperty("rightPadding", m.right);
    item->setProperty("bottomPadding", m.bottom);
    item->setProperty("horizontalAlignment", quickHAlign(position().hAlign));
    item->setProperty("verticalAlignment", quickVAlign(position().vAlign));
}

} // namespace Poker::scl
