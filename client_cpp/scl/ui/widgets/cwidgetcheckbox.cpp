/*
 * Runs one control over two kinds of Qt button, a check box or a radio button, chosen in create().
 * Both kinds share a template that paints the owner's image band and text, or leaves painting to
 * Qt when there are no images. User toggles and notifying changes pass through Qt's toggled signal
 * to onQtToggled(), while silent changes block that signal. Radio buttons also share a file-wide
 * current group, so the order in which they are created decides which of them exclude one another.
 */
#include "scl/ui/widgets/cwidgetcheckbox.h"

#include "scl/base/sclqstring.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// The radio group new radios join, while it belongs to their parent.
QPointer<QButtonGroup> s_currentGroup;

// Paints the owner's band at the left, centred vertically, and the text after it.
template <typename TButton> class QtCustomCheck : public TButton
{
public:
    QtCustomCheck(CWidgetCheckBox* owner, QWidget* parent) : TButton(parent), m_owner(owner)
    {
        // Makes Qt repaint when the pointer enters or leaves, which the hover band depends on.
        TButton::setAttribute(Qt::WA_Hover);
    }
    void setOwner(CWidgetCheckBox* owner) { m_owner = owner; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_owner || m_owner->isDefaultDrawing())
        {
            TButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        const CImageMatrix& images = m_owner->images();
        const int band = m_owner->currentBand();
        // Without a disabled image of its own, a disabled button is drawn at about 56% opacity,
        // and this covers the text as well as the image.
        if (!TButton::isEnabled() && !(m_owner->style() & kStyleDisabledImage))
            p.setOpacity(144.0 / 255.0);
        if (band >= 0 && band < images.rows())
        {
            const QPixmap& pm = images.cell(0, band).qPixmap();
            // Logical size: a high-density pixmap has more pixels than it covers.
            const QSizeF size = QSizeF(pm.size()) / pm.devicePixelRatio();
            p.drawPixmap(QRectF(QPointF(0, (TButton::height() - size.height()) / 2), size), pm,
                         QRectF(pm.rect()));
        }
        // The checked state uses the highlight font, including its colour.
        const CFont& f = m_owner->checkState() ? m_owner->highlightFont() : m_owner->font();
        const CPoint offset = m_owner->topLeftTextOffset();
        p.setFont(f.qFont());
        p.setPen(f.color().toQColor());
        p.drawText(QRect(offset.x, offset.y, TButton::width() - offset.x, TButton::height() - offset.y),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, TButton::text());
    }

private:
    CWidgetCheckBox* m_owner;
};

using QtCustomCheckBox = QtCustomCheck<QCheckBox>;
using QtCustomRadioButton = QtCustomCheck<QRadioButton>;

} // namespace

CWidgetCheckBox::CWidgetCheckBox(ICheckBoxEvents* events) : CCheckBoxImpl(events) {}

CWidgetCheckBox::~CWidgetCheckBox()
{
    detachOwner();
}

QAbstractButton* CWidgetCheckBox::button() const
{
    return qobject_cast<QAbstractButton*>(qWidget());
}

void CWidgetCheckBox::detachOwner()
{
    // The two template instances are unrelated types, so each has to be tried.
    if (auto* c = dynamic_cast<QtCustomCheckBox*>(qWidget()))
        c->setOwner(nullptr);
    else if (auto* r = dynamic_cast<QtCustomRadioButton*>(qWidget()))
        r->setOwner(nullptr);
}

void CWidgetCheckBox::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text,
                             const CFont& font, unsigned style, int ctrlId, const CFont* highlightFont)
{
    // A re-created box keeps the kind it had.
    m_radio = isWindow() ? isRadioStyle() : (style & (kCheckBoxRadio | kCheckBoxRadioStartsGroup)) != 0;
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    QWidget* parentWidget = parentWindow ? parentWindow->qWidget() : nullptr;
    m_defaultDrawing = m_images.isEmpty();
    QAbstractButton* b = nullptr;
    if (m_radio)
    {
        auto* radio = new QtCustomRadioButton(this, parentWidget);
        // Forgets a group of another parent without deleting it; that parent still owns it. The
        // QPointer turns null by itself when the group is destroyed.
        if (s_currentGroup && s_currentGroup->parent() != parentWidget)
            s_currentGroup = nullptr;
        if (style & kCheckBoxRadioStartsGroup)
            s_currentGroup = new QButtonGroup(parentWidget);
        // The id -1 lets Qt assign one. With no group, the radio falls back to Qt's exclusivity
        // among siblings.
        if (s_currentGroup)
            s_currentGroup->addButton(radio, -1);
        b = radio;
    }
    else
        b = new QtCustomCheckBox(this, parentWidget);
    if (!m_defaultDrawing)
    {
        // Custom painting does not draw this icon, but Qt counts it in the button's size hint.
        b->setIcon(QIcon(m_images.cell(0, 0).qPixmap()));
        b->setIconSize(QSize(m_images.cellWidth(), m_images.cellHeight()));
    }
    QObject::connect(b, &QAbstractButton::toggled, b,
                     [this, b](bool on)
                     {
                         // Drops a toggle from a button that is no longer this control's widget.
                         if (qWidget() == b)
                             onQtToggled(on);
                     });
    postCreateControlAndRestoreParams(b, ctrlId, saved);
    if (!isWindow())
        return;
    applyText();
    ICheckBox::create(parent, pos, text, font, style, ctrlId, highlightFont);
}

void CWidgetCheckBox::onQtToggled(bool checked)
{
    // Switching radios toggles two buttons, one off and one on; only the one switched on reports.
    if (m_radio && !checked)
        return;
    fireStateChanged();
}

bool CWidgetCheckBox::isDown() const
{
    const QAbstractButton* b = button();
    return b && b->isDown();
}

bool CWidgetCheckBox::checkState() const
{
    const QAbstractButton* b = button();
    if (!b)
        return false;
    // A partially checked box counts as not checked.
    if (auto* c = qobject_cast<const QCheckBox*>(b))
        return c->checkState() == Qt::Checked;
    return b->isChecked();
}

void CWidgetCheckBox::setCheckState(bool checked, bool notify)
{
    QAbstractButton* b = button();
    if (!b || checkState() == checked)
        return;
    // click() leads through toggled() to the listener. A disabled button ignores click(), so it
    // takes the silent branch even when notify is set.
    if (notify && b->isEnabled())
        b->click();
    else
    {
        const QSignalBlocker blocker(b);
        if (auto* c = qobject_cast<QCheckBox*>(b))
            c->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        else
            b->setChecked(checked);
    }
    invalidateRect();
}

void CWidgetCheckBox::click()
{
    QAbstractButton* b = button();
    if (b && b->isEnabled())
        b->click();
}

void CWidgetCheckBox::applyText()
{
    if (QAbstractButton* b = button())
    {
        const QSignalBlocker blocker(b);
        b->setText(toQString(m_text));
        b->update();
    }
}

void CWidgetCheckBox::detachWindow()
{
    detachOwner();
    CWidgetControl::detachWindow();
}

CStringUtf8 CWidgetCheckBox::buildStyleSheet() const
{
    // Closes the rule that the base text leaves open.
    return CWidgetControl::buildStyleSheet() + "background-color: transparent; }";
}

int CWidgetCheckBox::currentBand() const
{
    if (m_images.isEmpty())
        return -1;
    const unsigned state = getDrawState();
    const unsigned style = m_style;
    const int rows = m_images.rows();
    // Band 0 is normal and 1 is pressed. Band 2 is hover when there is a hot image, which moves
    // the disabled band from 2 to 3. A pressed button keeps band 1 under the pointer.
    int band = (state & kDrawPressed) ? 1 : 0;
    if ((state & kDrawDisabled) && (style & kStyleDisabledImage))
        band = (style & kStyleHotImage) ? 3 : 2;
    else if (!(state & kDrawDisabled) && (state & kDrawHover) && (style & kStyleHotImage) && band == 0)
        band = 2;
    // A band the image lacks falls back to normal: band 3 of a three-row image becomes 0.
    return band < rows ? band : 0;
}

} // namespace Poker::scl
