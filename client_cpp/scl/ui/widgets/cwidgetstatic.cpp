/*
 * Shows a static text through a QtCustomLabel that holds a plain pointer back to its control.
 * Creation saves the state, makes and binds the label, then pushes the stored text into it before
 * the base create runs. Both the destructor and detachWindow clear the back pointer, so a label
 * awaiting deletion can't reach a control that has let it go.
 */
#include "scl/ui/widgets/cwidgetstatic.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomlabel.h"

#include <QSignalBlocker>
#include <QTextDocument>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetStatic::CWidgetStatic(const CCharacterImageMap* characterImages) : CStaticImpl(characterImages) {}

CWidgetStatic::~CWidgetStatic()
{
    // The label may outlive this object for a moment while Qt deletes it; it must
    // not call back.
    if (QtCustomLabel* l = label())
        l->setOwner(nullptr);
}

// Null when there is no widget or it is another type, so callers test the result.
QtCustomLabel* CWidgetStatic::label() const
{
    return qobject_cast<QtCustomLabel*>(qWidget());
}

void CWidgetStatic::createLabel(IWindow* parent, unsigned style, int ctrlId)
{
    // Taken before the new label is bound, because the restore below needs the state from before
    // the change.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* l = new QtCustomLabel(this, parentWindow ? parentWindow->qWidget() : nullptr);
    m_defaultDrawing = m_images.isEmpty();
    postCreateControlAndRestoreParams(l, ctrlId, saved);
}

void CWidgetStatic::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                           unsigned style, int ctrlId)
{
    createLabel(parent, style, ctrlId);
    if (!isWindow())
        return;
    // A new label starts without the text a re-created static keeps.
    applyText();
    IStatic::create(parent, pos, text, font, style, ctrlId);
}

bool CWidgetStatic::wordWrap() const
{
    const QtCustomLabel* l = label();
    return l && l->wordWrap();
}

void CWidgetStatic::setWordWrap(bool on)
{
    if (QtCustomLabel* l = label())
        l->setWordWrap(on);
}

void CWidgetStatic::detachWindow()
{
    // Done before the base call, while label() can still find the widget.
    if (QtCustomLabel* l = label())
        l->setOwner(nullptr);
    CWidgetControl::detachWindow();
}

void CWidgetStatic::applyText()
{
    QtCustomLabel* l = label();
    if (!l)
        return;
    QString shown;
    // With a character image map the string stays empty, so the label's own text is cleared.
    if (!m_characterImages)
    {
        shown = toQString(m_text);
        // Markup is never cut: a label that shows rich text keeps it whole.
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
        // The cut uses the label's width at this moment and leaves m_text whole, so another call
        // after a resize can show more. Under AutoText, "<b>Pot</b>" counts as rich and is kept
        // whole, while a plain "Pot" goes through the elision.
        if (!l->wordWrap() && !rich && !isAdjustFont())
            shown = toQString(elideText(m_text, font(), l->width(), Qt::TextShowMnemonic));
    }
    {
        const QSignalBlocker blocker(l);
        l->setText(shown);
    }
    invalidateRect();
}

CStringUtf8 CWidgetStatic::buildStyleSheet() const
{
    // The added brace closes a rule, so the base text has to end inside an open one.
    return CWidgetControl::buildStyleSheet() + "background-color: transparent; }";
}

} // namespace Poker::scl
