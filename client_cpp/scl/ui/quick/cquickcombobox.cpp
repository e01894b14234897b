#include "scl/ui/quick/cquickcombobox.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickcombobox.h"

#include <QMetaObject>
#include <QQuickItem>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickComboBox::CQuickComboBox(IComboBoxEvents* events) : CComboBoxImpl(events) {}

CQuickComboBox::~CQuickComboBox()
{
    if (isWindow())
        destroyWindow();
}

QtQuickComboBox* CQuickComboBox::quickComboBox() const
{
    return static_cast<QtQuickComboBox*>(m_qtControl.get());
}

void CQuickComboBox::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                            int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    if (!createQuickItem(std::make_unique<QtQuickComboBox>(this), parent, style, ctrlId))
        return;
    IComboBox::create(parent, pos, font, style, ctrlId);
    applyStyleSheet();
}

int CQuickComboBox::count() const
{
    return isWindow() ? qObject()->property("count").toInt() : 0;
}

int CQuickComboBox::currentIndex() const
{
    return isWindow() ? qObject()->property("currentIndex").toInt() : -1;
}

void CQuickComboBox::setCurrentIndex(int index)
{
    if (isWindow())
        qObject()->setProperty("currentIndex", index);
}

CStringUtf8 CQuickComboBox::itemText(int index) const
{
    QtQuickComboBox* c = quickComboBox();
    return c && c->model().contains(index) ? fromQString(c->model().row(index).first) : CStringUtf8();
}

void CQuickComboBox::setItemText(int index, const CStringUtf8& text)
{
    if (QtQuickComboBox* c = quickComboBox())
        c->model().setText(index, toQString(text));
}

int64_t CQuickComboBox::itemData(int index) const
{
    QtQuickComboBox* c = quickComboBox();
    return c && c->model().contains(index) ? c->model().row(index).second : 0;
}

void CQuickComboBox::setItemData(int index, int64_t data)
{
    if (QtQuickComboBox* c = quickComboBox())
        c->model().setValue(index, data);
}

void CQuickComboBox::addItem(const CStringUtf8& text, int64_t data)
{
    if (QtQuickComboBox* c = quickComboBox())
        c->model().append(toQString(text), data);
}

void CQuickComboBox::removeItem(int index)
{
    if (QtQuickComboBox* c = quickComboBox())
        c->model().remove(index);
}

void CQuickComboBox::clear()
{
    if (QtQuickComboBox* c = quickComboBox())
        c->model().clear();
}

bool CQuickComboBox::isEditable() const
{
    return isWindow() && qObject()->property("editable").toBool();
}

void CQuickComboBox::setEditable(bool on)
{
    if (isWindow())
        qObject()->setProperty("editable", on);
}

void CQuickComboBox::getText(CStringUtf8& out) const
{
    out = isWindow() ? fromQString(qObject()->property("currentText").toString()) : CStringUtf8();
}

void CQuickComboBox::setText(const CStringUtf8& text)
{
    if (!isWindow())
        return;
    int found = -1;
    const bool invoked =
        QMetaObject::invokeMethod(qObject(), "find", Q_RETURN_ARG(int, found),
                                  Q_ARG(QString, toQString(text)), Q_ARG(Qt::MatchFlags, Qt::MatchExactly));
    if (invoked && found >= 0)
        setCurrentIndex(found);
    else
        qObject()->setProperty("editText", toQString(text));
}

void CQuickComboBox::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    QtQuickComboBox* c = isWindow() ? quickComboBox() : nullptr;
    if (!c)
        return;
    QObject* item = qObject();
    const CTextMargins& m = textMargins();
    item->setProperty("leftPadding", static_cast<qreal>(m.left));
    item->setProperty("topPadding", static_cast<qreal>(m.top));
    item->setProperty("rightPadding", static_cast<qreal>(m.right));
    item->setProperty("bottomPadding", static_cast<qreal>(m.bottom));
    if (QQuickItem* content = c->contentItem())
    {
        content->setProperty("horizontalAlignment", quickHAlign(m_textHAlign));
        content->setProperty("verticalAlignment", quickVAlign(m_textVAlign));
        content->setProperty("color", item->property("color"));
    }
    c->updateItem();
}

} // namespace Poker::scl
