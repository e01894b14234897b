/*
 * Runs an edit control on a private QLineEdit subclass that reports text and focus changes to its
 * CWidgetEdit and asks it how to paint and treat keys. The widget keeps a plain pointer back to
 * the control, so both the destructor and detachWindow clear it before the two part. Text set
 * through appendText and applyDisplayText is signal-blocked and raises no change event, whereas
 * clear and key capture do not block signals. In hot-key mode key presses bypass normal editing
 * and go to captureHotKey.
 */
#include "scl/ui/widgets/cwidgetedit.h"

#include "config/clocalizedstringbundle.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/icombobox.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QValidator>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// Each override checks m_owner first: once the owner is cleared, this behaves as a plain line
// edit.
class QtCustomLineEdit : public QLineEdit
{
public:
    QtCustomLineEdit(CWidgetEdit* owner, const QString& text, QWidget* parent)
        : QLineEdit(text, parent), m_owner(owner)
    {
        // Connected after the base constructor has taken the initial text, so that text raises no
        // change event.
        connect(this, &QLineEdit::textChanged, this,
                [this]
                {
                    if (m_owner)
                        m_owner->fireTextChanged();
                });
    }
    void setOwner(CWidgetEdit* owner) { m_owner = owner; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Capture mode with no flags set still edits normally. Otherwise the base handler is
        // skipped, so the key types nothing by itself.
        if (!m_owner || !m_owner->hotKeyCapture() || m_owner->hotKeyFlags() == 0)
        {
            QLineEdit::keyPressEvent(event);
            return;
        }
        m_owner->captureHotKey(event->key(), event->modifiers());
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (m_owner && !m_owner->isDefaultDrawing() && !m_owner->images().isEmpty())
        {
            // The painter lives only in this block: it must end before the base class opens its
            // own on the same widget. The band is drawn first so that the text and cursor lie over
            // it.
            QPainter p(this);
            if (m_owner->getDrawState() & kDrawDisabled)
                p.setOpacity(144.0 / 255.0);
            p.drawPixmap(rect(), m_owner->images().cell(0, 0).qPixmap());
        }
        QLineEdit::paintEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (m_owner)
            m_owner->fireFocusIn();
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (m_owner)
            m_owner->fireFocusOut();
        QLineEdit::focusOutEvent(event);
    }

private:
    CWidgetEdit* m_owner;
};

} // namespace

CWidgetEdit::CWidgetEdit(IEditEvents* events, bool password) : CEditImpl(events, password) {}

CWidgetEdit::~CWidgetEdit()
{
    // The widget can outlive this control, and its later events must not reach a destroyed owner.
    // QtCustomLineEdit declares no Q_OBJECT, hence the dynamic_cast.
    if (auto* e = dynamic_cast<QtCustomLineEdit*>(qWidget()))
    {
        e->setOwner(nullptr);
        // The validator belongs to this control.
        e->setValidator(nullptr);
    }
}

QLineEdit* CWidgetEdit::lineEdit() const
{
    return qobject_cast<QLineEdit*>(qWidget());
}

void CWidgetEdit::create(IWindow* parent, const CPosition& pos, const CStringUtf8& textId, const CFont& font,
                         unsigned style, int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    CSavedParams saved = saveParams(style);
    // An empty id means an empty field, with no lookup in the string bundle.
    const CStringUtf8 text =
        textId.empty() ? CStringUtf8() : CLocalizedStringBundle::instance().getText(textId);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* e = new QtCustomLineEdit(this, toQString(text), parentWindow ? parentWindow->qWidget() : nullptr);
    // From here the widget is attached; if that fails, the check below returns before the base
    // create runs.
    postCreateControlAndRestoreParams(e, ctrlId, saved);
    if (!isWindow())
        return;
    e->setAlignment(IControl::alignment(pos.hAlign, pos.vAlign));
    e->setSizePolicy(QSizePolicy());
    if (m_password)
        e->setEchoMode(QLineEdit::Password);
    e->setFrame(false);
    applyStyleSheet();
    IEdit::create(parent, pos, textId, font, style, ctrlId);
}

CStringUtf8 CWidgetEdit::placeholderText() const
{
    return fromQString(lineEdit()->placeholderText());
}

void CWidgetEdit::setPlaceholderText(const CStringUtf8& text)
{
    QLineEdit* e = lineEdit();
    const QSignalBlocker blocker(e);
    e->setPlaceholderText(toQString(text));
    invalidateRect();
}

int CWidgetEdit::maxLength() const
{
    return lineEdit()->maxLength();
}

void CWidgetEdit::setMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

void CWidgetEdit::appendText(const CStringUtf8& text)
{
    QLineEdit* e = lineEdit();
    // Blocked so that appending does not come back through textChanged as a user's edit.
    const QSignalBlocker blocker(e);
    e->setText(e->text() + toQString(text));
}

void CWidgetEdit::clear()
{
    lineEdit()->clear();
}

int CWidgetEdit::selectionStart() const
{
    // Qt gives -1 when nothing is selected.
    return lineEdit()->selectionStart();
}

int CWidgetEdit::selectionLength() const
{
    // Counted in UTF-16 units, as QString does, not in bytes of UTF-8.
    return lineEdit()->selectedText().size();
}

void CWidgetEdit::setSelection(int start, int length)
{
    lineEdit()->setSelection(start, length);
}

void CWidgetEdit::selectAll()
{
    QLineEdit* e = lineEdit();
    const QSignalBlocker blocker(e);
    e->selectAll();
}

void CWidgetEdit::deselect()
{
    QLineEdit* e = lineEdit();
    const QSignalBlocker blocker(e);
    e->deselect();
}

void CWidgetEdit::applyValidator()
{
    QLineEdit* e = lineEdit();
    if (!e)
        return;
    // A mask is set on the line edit itself, so for it, as for no validator, the validator is
    // taken off.
    const bool real = m_validatorKind != NoValidator && m_validatorKind != InputMask;
    e->setValidator(real ? m_validator.get() : nullptr);
    // A mask change resets the text and selection: only a real change is applied.
    const QString mask = m_validatorKind == InputMask ? toQString(m_inputMask) : QString();
    if (e->inputMask() != mask)
        e->setInputMask(mask);
    // Set in every case, so that a numeric hint does not stay after the validator has changed to
    // another kind.
    e->setInputMethodHints(m_validatorKind == IntValidator      ? Qt::ImhPreferNumbers
                           : m_validatorKind == DoubleValidator ? Qt::ImhFormattedNumbersOnly
                                                                : Qt::ImhNone);
}

void CWidgetEdit::getText(CStringUtf8& out) const
{
    const QLineEdit* e = lineEdit();
    out = e ? fromQString(e->text()) : CStringUtf8();
}

void CWidgetEdit::setTextMargins(const CTextMargins& m)
{
    // The base call runs with or without a widget; the line edit gets the margins only if it
    // exists.
    CWidgetControl::setTextMargins(m);
    if (QLineEdit* e = lineEdit())
        e->setTextMargins(m.left, m.top, m.right, m.bottom);
}

void CWidgetEdit::applyDisplayText(const CStringUtf8& text)
{
    QLineEdit* e = lineEdit();
    const QSignalBlocker blocker(e);
    e->setText(toQString(text));
}

void CWidgetEdit::detachWindow()
{
    // Done before the base call, while qWidget() still gives the line edit.
    if (auto* e = dynamic_cast<QtCustomLineEdit*>(qWidget()))
    {
        e->setOwner(nullptr);
        e->setValidator(nullptr);
    }
    CWidgetControl::detachWindow();
}

CStringUtf8 CWidgetEdit::buildStyleSheet() const
{
    CStringUtf8 text = CWidgetControl::buildStyleSheet();
    // True only when the top byte, the alpha, is not zero: 0x80102030 is used, 0x00102030 is
    // passed over. A colour wins over images, and images over a combo box parent.
    if (m_backgroundColor.value > 0xFFFFFFu)
        text = text + "background-color: " + CColor::toStyleSheetText(m_backgroundColor) + "; }";
    else if (!m_images.isEmpty())
        text = text + "background-color: transparent; }";
    else if (dynamic_cast<IComboBox*>(parentWindow(true)))
        text = text + "background-color: transparent; }";
    else
        text = text + " }";
    CColor disabled = font().color();
    // The text colour with its alpha replaced by 0x90, which is 144, the same share used for a
    // disabled band: 0xFF102030 becomes 0x90102030.
    disabled = CColor((disabled.value & 0xFFFFFFu) | 0x90000000u);
    const QString name = qWidget() ? qWidget()->objectName() : QString();
    return text + " #" + fromQString(name) + ":disabled { color: " + CColor::toStyleSheetText(disabled) +
           "; }";
}

// Passes the key through a row of filters, each of which ends with the field emptied, and writes
// the name of what is left. An unknown key leaves the field as it was.
void CWidgetEdit::captureHotKey(int key, Qt::KeyboardModifiers modifiers)
{
    QLineEdit* e = lineEdit();
    const int k = m_hotKeyFlags;
    if (key == Qt::Key_unknown)
        return;
    // Only the four groups named here are filtered: a key outside them, such as F5, passes this
    // step whatever the flags.
    if (!(k & kHotKeyAny))
    {
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
        const bool plusMinus = key == Qt::Key_Minus || key == Qt::Key_Plus;
        if ((letter && !(k & kHotKeyLetters)) || (digit && !(k & kHotKeyDigits)) ||
            (arrow && !(k & kHotKeyArrows)) || (plusMinus && !(k & kHotKeyPlusMinus)))
        {
            e->setText(QString());
            return;
        }
    }
    // Backspace clears under any flags; Escape clears too, unless kHotKeyAny lets it be captured
    // as a key.
    if (key == Qt::Key_Backspace || (key == Qt::Key_Escape && !(k & kHotKeyAny)))
    {
        e->setText(QString());
        return;
    }
    // A modifier pressed alone shows its own name until the next key replaces the text.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt)
    {
        e->setText((k & kHotKeyModifiers) ? QKeySequence(key).toString(QKeySequence::NativeText) : QString());
        return;
    }
    // The keypad bit tells where the key is, not that a modifier is held. Without
    // kHotKeyModifiers, Ctrl+K empties the field even if letters are allowed.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && !(modifiers & Qt::KeypadModifier) && !(k & kHotKeyModifiers))
    {
        e->setText(QString());
        return;
    }
    // The keypad bit is left out of the code. Ctrl+Shift+K gives 0x4B | 0x04000000 | 0x02000000 =
    // 0x0600004B, which NativeText turns into the platform's name for it.
    const int code = key | static_cast<int>(modifiers & (Qt::ShiftModifier | Qt::ControlModifier |
                                                         Qt::AltModifier | Qt::MetaModifier));
    e->setText(QKeySequence(code).toString(QKeySequence::NativeText));
    // The finished name must still satisfy the validator or mask in force.
    if (!e->hasAcceptableInput())
        e->setText(QString());
}

} // namespace Poker::scl
