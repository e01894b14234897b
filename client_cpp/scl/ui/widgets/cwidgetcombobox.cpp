/*
 * Wraps a QComboBox whose subclass paints the owner's image band and reports popup and selection
 * events back to it. Changes made by code run with the box's signals blocked, while a choice by
 * the user arrives through activated() and reaches the listener. An editable box also holds a
 * CWidgetEdit control whose line edit belongs to the Qt box. Every path that drops the edit
 * control therefore detaches it first, so that the line edit is not deleted twice.
 */
#include "scl/ui/widgets/cwidgetcombobox.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/widgets/cwidgetedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// Holds a plain pointer to its owner, which the owner clears before it goes away; the handlers
// test it because Qt can still call them afterwards.
class QtCustomComboBox : public QComboBox
{
public:
    QtCustomComboBox(CWidgetComboBox* owner, QWidget* parent) : QComboBox(parent), m_owner(owner)
    {
        setAttribute(Qt::WA_Hover);
        // Qt emits activated() for a choice by the user, even of the item already selected, and
        // not for setCurrentIndex().
        connect(this, QOverload<int>::of(&QComboBox::activated), this,
                [this](int index)
                {
                    if (!m_owner)
                        return;
                    m_owner->setPressed(0);
                    m_owner->fireSelectionChanged(index);
                });
    }
    void setOwner(CWidgetComboBox* owner) { m_owner = owner; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Set before the base handler, which may open the popup from within this call.
        if (m_owner)
            m_owner->setPressed(1);
        QComboBox::mousePressEvent(event);
    }
    void showPopup() override
    {
        // Runs before the list opens, so a listener can still act on the box first.
        if (m_owner && m_owner->isWindow())
            m_owner->eventProcessor()->comboBoxPopupWillShow(m_owner);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        if (m_owner)
            m_owner->setPressed(0);
        QComboBox::hidePopup();
    }
    void paintEvent(QPaintEvent* event) override
    {
        double opacity = 1.0;
        const int band = m_owner && !m_owner->isDefaultDrawing() ? m_owner->currentBand(opacity) : -1;
        if (band < 0)
        {
            QComboBox::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.setOpacity(opacity);
        const QRect r = rect();
        // The band is stretched to the whole box, unlike a check box image, which keeps its size.
        p.drawPixmap(r, m_owner->images().cell(0, band).qPixmap());
        const CStringUtf8 text = m_owner->text();
        // In an editable box the line edit shows the text, so drawing it here would double it.
        if (!text.empty() && !isEditable())
        {
            QRect tr = r;
            const CTextMargins& m = m_owner->textMargins();
            // One positive margin is enough to replace the default inset of 5 on both sides. By
            // default a box 100 wide leaves 90 for text; below 11 the inset is skipped, as nothing
            // would remain.
            if (m.left > 0 || m.top > 0 || m.right > 0 || m.bottom > 0)
                tr.adjust(m.left, m.top, -m.right, -m.bottom);
            else if (r.width() >= 11)
                tr.adjust(5, 0, -5, 0);
            const CFont& font = m_owner->font();
            const int flags =
                static_cast<int>(IControl::alignment(m_owner->position().hAlign, 1)) | Qt::TextShowMnemonic;
            const CStringUtf8 shown = elideText(text, font, tr.width(), Qt::TextShowMnemonic);
            p.setFont(font.qFont());
            p.setPen(font.color().toQColor());
            // Multiplies the band's opacity instead of replacing it: 0.5 becomes 0.475 for the
            // text.
            p.setOpacity(p.opacity() * 0.95);
            p.drawText(tr, flags, toQString(shown));
        }
        // The painter is ended before another handler gets the widget. QWidget's handler is
        // called, not QComboBox's, which would paint the native look over the band.
        p.end();
        QWidget::paintEvent(event);
    }

private:
    CWidgetComboBox* m_owner;
};

} // namespace

CWidgetComboBox::CWidgetComboBox(IComboBoxEvents* events) : CComboBoxImpl(events) {}

CWidgetComboBox::~CWidgetComboBox()
{
    if (auto* c = dynamic_cast<QtCustomComboBox*>(qWidget()))
        c->setOwner(nullptr);
    // The box owns its line edit.
    if (m_edit)
        m_edit->detachWindow();
    m_edit.reset();
}

QComboBox* CWidgetComboBox::comboBox() const
{
    return qobject_cast<QComboBox*>(qWidget());
}

void CWidgetComboBox::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                             int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* c = new QtCustomComboBox(this, parentWindow ? parentWindow->qWidget() : nullptr);
    // A default QSizePolicy is fixed in both directions, so layouts keep the box at its size hint.
    c->setSizePolicy(QSizePolicy());
    c->setAttribute(Qt::WA_MacSmallSize);
    postCreateControlAndRestoreParams(c, ctrlId, saved);
    if (!isWindow())
        return;
    IComboBox::create(parent, pos, font, style, ctrlId);
}

int CWidgetComboBox::count() const
{
    // Needs the box that create() makes, as do the item methods below.
    return comboBox()->count();
}

int CWidgetComboBox::currentIndex() const
{
    return comboBox()->currentIndex();
}

void CWidgetComboBox::setCurrentIndex(int index)
{
    QComboBox* c = comboBox();
    // Keeps currentIndexChanged() quiet, so a selection made by code is not announced.
    const QSignalBlocker blocker(c);
    c->setCurrentIndex(index);
    c->update();
}

CStringUtf8 CWidgetComboBox::itemText(int index) const
{
    return fromQString(comboBox()->itemText(index));
}

void CWidgetComboBox::setItemText(int index, const CStringUtf8& text)
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    c->setItemText(index, toQString(text));
}

int64_t CWidgetComboBox::itemData(int index) const
{
    const QVariant v = comboBox()->itemData(index);
    // Zero and no data are the same to callers: a zero is stored as an invalid QVariant and read
    // back as 0.
    return v.isValid() ? v.toLongLong() : 0;
}

void CWidgetComboBox::setItemData(int index, int64_t data)
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    c->setItemData(index, data == 0 ? QVariant() : QVariant::fromValue<qlonglong>(data));
}

void CWidgetComboBox::addItem(const CStringUtf8& text, int64_t data)
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    c->addItem(toQString(text), data == 0 ? QVariant() : QVariant::fromValue<qlonglong>(data));
}

void CWidgetComboBox::removeItem(int index)
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    c->removeItem(index);
}

void CWidgetComboBox::setItemImage(int index, const CImage& image)
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    // An empty image removes the icon the item had.
    c->setItemIcon(index, image.isEmpty() ? QIcon() : QIcon(image.qPixmap()));
}

void CWidgetComboBox::setMaxVisibleItems(int count)
{
    comboBox()->setMaxVisibleItems(count);
}

void CWidgetComboBox::clear()
{
    QComboBox* c = comboBox();
    const QSignalBlocker blocker(c);
    c->clear();
}

bool CWidgetComboBox::isEditable() const
{
    const QComboBox* c = comboBox();
    return c && c->isEditable();
}

void CWidgetComboBox::setEditable(bool on)
{
    QComboBox* c = comboBox();
    if (!c)
        return;
    if (!on)
    {
        // Both must be absent to stop early; a leftover edit control is still released below.
        if (!c->isEditable() && !m_edit)
            return;
        const QSignalBlocker blocker(c);
        c->setEditable(false);
        // The box deleted the line edit it held; the control only forgets it.
        if (m_edit)
            m_edit->detachWindow();
        m_edit.reset();
        return;
    }
    // A new edit replaces any old one, which goes with its line edit.
    if (m_edit)
    {
        const QSignalBlocker blocker(c);
        c->setEditable(false);
        m_edit->detachWindow();
        m_edit.reset();
    }
    auto edit = std::make_unique<CWidgetEdit>(this, false);
    // The edit starts at the origin with the box's full size, and takes over its text alignment,
    // font and margins.
    CPosition pos(0, 0, position().width, position().height);
    pos.hAlign = m_textHAlign;
    pos.vAlign = m_textVAlign;
    pos.fixedWidth = pos.fixedHeight = true;
    edit->create(this, pos, CStringUtf8(), font(), 0, -1);
    edit->setTextMargins(textMargins());
    // Blocked only from here on, so the edit is created with the box's signals still active.
    const QSignalBlocker blocker(c);
    // The box takes the line edit over and becomes editable with it.
    c->setLineEdit(edit->lineEdit());
    m_edit = std::move(edit);
}

void CWidgetComboBox::getText(CStringUtf8& out) const
{
    const QComboBox* c = comboBox();
    out = c ? fromQString(c->currentText()) : CStringUtf8();
}

void CWidgetComboBox::setText(const CStringUtf8& text)
{
    QComboBox* c = comboBox();
    if (!c)
        return;
    // Compares whole strings without regard to case, so "abc" selects an item "ABC". If nothing
    // matches, an editable box takes the text as typed and any other keeps its selection.
    const int index = c->findText(toQString(text), Qt::MatchFixedString);
    const QSignalBlocker blocker(c);
    if (index >= 0)
        c->setCurrentIndex(index);
    else if (c->isEditable() && c->lineEdit())
    {
        // Blocking the box does not silence its line edit, which needs a blocker of its own.
        const QSignalBlocker editBlocker(c->lineEdit());
        c->lineEdit()->setText(toQString(text));
    }
    c->update();
}

void CWidgetComboBox::detachWindow()
{
    // Clears the owner while qWidget() still returns the box, which the base call at the end lets
    // go.
    if (auto* c = dynamic_cast<QtCustomComboBox*>(qWidget()))
        c->setOwner(nullptr);
    if (m_edit)
        m_edit->detachWindow();
    m_edit.reset();
    CWidgetControl::detachWindow();
}

void CWidgetComboBox::destroyWindow()
{
    // Done first, so that events Qt sends while the box is being destroyed find no owner.
    if (auto* c = dynamic_cast<QtCustomComboBox*>(qWidget()))
        c->setOwner(nullptr);
    // The line edit goes with the box.
    if (m_edit)
        m_edit->detachWindow();
    m_edit.reset();
    CWidgetControl::destroyWindow();
}

CStringUtf8 CWidgetComboBox::buildStyleSheet() const
{
    // The base rule is closed before the skin's text is added, so the skin can bring complete
    // rules of its own.
    CStringUtf8 text = CWidgetControl::buildStyleSheet() + " }";
    if (!m_skinStyleSheet.empty())
        text = text + " " + m_skinStyleSheet;
    return text;
}

int CWidgetComboBox::currentBand(double& opacity) const
{
    // Set before the early return, so the caller has a valid opacity even when there is no band.
    opacity = 1.0;
    if (m_images.isEmpty())
        return -1;
    return bandForState(getDrawState(), m_style, m_images.rows(), opacity);
}

} // namespace Poker::scl
