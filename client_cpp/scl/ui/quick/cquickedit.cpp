/*
 * Implements a text edit whose text, selection, placeholder and length limit live in the Quick
 * item, reached by property name and invoked methods rather than mirrored here. Getters therefore
 * read the item back and return a fixed fallback when there is none, while setters then do nothing
 * to it. Creation installs the QtQuickEdit wrapper first, since everything after it needs the
 * item, and ends with the style pass.
 */
#include "scl/ui/quick/cquickedit.h"

#include "config/clocalizedstringbundle.h"
#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickedit.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QValidator>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickEdit::CQuickEdit(IEditEvents* events, bool password) : CEditImpl(events, password) {}

CQuickEdit::~CQuickEdit() = default;

void CQuickEdit::setInputMask(const CStringUtf8& mask)
{
    IEdit::setInputMask(mask);
    // The mask goes straight to the item here, but a later applyValidator() keeps a mask only
    // while the validator kind is InputMask.
    if (isWindow())
        qObject()->setProperty("inputMask", toQString(mask));
}

void CQuickEdit::create(IWindow* parent, const CPosition& pos, const CStringUtf8& textId, const CFont& font,
                        unsigned style, int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    if (!createQuickItem(std::make_unique<QtQuickEdit>(this), parent, style, ctrlId))
        return;
    QObject* item = qObject();
    item->setProperty("horizontalAlignment", quickHAlign(pos.hAlign));
    item->setProperty("verticalAlignment", quickVAlign(pos.vAlign));
    if (m_password)
        item->setProperty("echoMode", 2);
    item->setProperty("selectByMouse", true);
    // An empty id skips the lookup and leaves the item's text as it is.
    if (!textId.empty())
        applyDisplayText(CLocalizedStringBundle::instance().getText(textId));
    IEdit::create(parent, pos, textId, font, style, ctrlId);
    applyStyleSheet();
}

CStringUtf8 CQuickEdit::placeholderText() const
{
    return isWindow() ? fromQString(qObject()->property("placeholderText").toString()) : CStringUtf8();
}

void CQuickEdit::setPlaceholderText(const CStringUtf8& text)
{
    if (isWindow())
        qObject()->setProperty("placeholderText", toQString(text));
}

int CQuickEdit::maxLength() const
{
    return isWindow() ? qObject()->property("maximumLength").toInt() : 32767;
}

void CQuickEdit::setMaxLength(int length)
{
    if (isWindow())
        qObject()->setProperty("maximumLength", length);
}

void CQuickEdit::appendText(const CStringUtf8& text)
{
    // The whole text is read, extended and written back. Without an item the read gives an empty
    // string and the write is dropped, so nothing is kept for later.
    CStringUtf8 current;
    getText(current);
    applyDisplayText(current + text);
}

void CQuickEdit::clear()
{
    if (isWindow())
        QMetaObject::invokeMethod(qObject(), "clear");
}

int CQuickEdit::selectionStart() const
{
    return isWindow() ? qObject()->property("selectionStart").toInt() : -1;
}

int CQuickEdit::selectionLength() const
{
    if (!isWindow())
        return 0;
    const int start = qObject()->property("selectionStart").toInt();
    const int end = qObject()->property("selectionEnd").toInt();
    // A selection from 2 to 5 gives 3; equal ends give 0, and the result is never negative.
    return end > start ? end - start : 0;
}

void CQuickEdit::setSelection(int start, int length)
{
    // The item wants an end position, not a length: start 2 with length 3 becomes select(2, 5),
    // covering characters 2, 3 and 4.
    if (isWindow())
        QMetaObject::invokeMethod(qObject(), "select", Q_ARG(int, start), Q_ARG(int, start + length));
}

void CQuickEdit::selectAll()
{
    if (isWindow())
        QMetaObject::invokeMethod(qObject(), "selectAll");
}

void CQuickEdit::deselect()
{
    if (isWindow())
        QMetaObject::invokeMethod(qObject(), "deselect");
}

void CQuickEdit::applyValidator()
{
    if (!isWindow())
        return;
    QObject* item = qObject();
    // An input mask is not a validator object, so that kind writes an empty variant, as does a
    // missing validator. Otherwise the item gets a bare pointer while m_validator keeps the
    // object, which must live as long as the item uses it.
    const bool real = m_validator && m_validatorKind != NoValidator && m_validatorKind != InputMask;
    item->setProperty("validator", real ? QVariant::fromValue<QValidator*>(m_validator.get()) : QVariant());
    const int hints = m_validatorKind == DoubleValidator ? Qt::ImhFormattedNumbersOnly
                      : m_validatorKind == IntValidator  ? Qt::ImhPreferNumbers
                                                         : Qt::ImhNone;
    item->setProperty("inputMethodHints", hints);
    // Every kind but InputMask yields an empty mask, which clears one left by an earlier kind. The
    // comparison avoids writing a mask the item already has.
    const QString mask = m_validatorKind == InputMask ? toQString(m_inputMask) : QString();
    if (item->property("inputMask").toString() != mask)
        item->setProperty("inputMask", mask);
}

void CQuickEdit::getText(CStringUtf8& out) const
{
    // The output is assigned in both cases, so old contents of the caller's string never survive.
    out = isWindow() ? fromQString(qObject()->property("text").toString()) : CStringUtf8();
}

void CQuickEdit::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    if (!isWindow())
        return;
    QObject* item = qObject();
    const CTextMargins& m = textMargins();
    item->setProperty("leftPadding", static_cast<qreal>(m.left));
    item->setProperty("topPadding", static_cast<qreal>(m.top));
    item->setProperty("rightPadding", static_cast<qreal>(m.right));
    item->setProperty("bottomPadding", static_cast<qreal>(m.bottom));
    // The wrapper is refreshed last, once the new paddings are on the item.
    if (m_qtControl)
        m_qtControl->updateItem();
}

void CQuickEdit::applyDisplayText(const CStringUtf8& text)
{
    if (isWindow())
        qObject()->setProperty("text", toQString(text));
}

} // namespace Poker::scl
