#include "scl/private/Quick/qtquickcombobox.h"

#include "scl/private/Quick/qtquickbutton.h"
#include "scl/ui/icombobox.h"

#include <QQuickItem>

namespace Poker::scl
{

using lum::base::CStringUtf8;

int QtQuickComboBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant QtQuickComboBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !contains(index.row()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_items[index.row()].first;
    if (role == Qt::UserRole)
        return m_items[index.row()].second;
    return QVariant();
}

QHash<int, QByteArray> QtQuickComboBoxModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {Qt::UserRole, "value"}};
}

void QtQuickComboBoxModel::setText(int index, const QString& text)
{
    if (!contains(index))
        return;
    beginResetModel();
    m_items[index].first = text;
    endResetModel();
}

void QtQuickComboBoxModel::setValue(int index, qint64 value)
{
    if (!contains(index))
        return;
    beginResetModel();
    m_items[index].second = value;
    endResetModel();
}

void QtQuickComboBoxModel::append(const QString& text, qint64 value)
{
    beginResetModel();
    m_items.append(CRow(text, value));
    endResetModel();
}

void QtQuickComboBoxModel::remove(int index)
{
    if (!contains(index))
        return;
    beginResetModel();
    m_items.remove(index);
    endResetModel();
}

void QtQuickComboBoxModel::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

QtQuickComboBox::QtQuickComboBox(IComboBox* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_comboBox(owner)
{
}

QtQuickComboBox::~QtQuickComboBox()
{
    // The item binds to the model: it goes first.
    if (m_item)
        delete m_item.data();
}

bool QtQuickComboBox::prepareItem()
{
    m_item->setProperty("textRole", QStringLiteral("display"));
    return true;
}

QQuickItem* QtQuickComboBox::contentItem() const
{
    return m_item ? qvariant_cast<QQuickItem*>(m_item->property("contentItem")) : nullptr;
}

int QtQuickComboBox::imageRow(double& opacity) const
{
    const unsigned flags = m_control->style();
    const unsigned state = m_control->getDrawState();
    opacity = 1.0;
    if (state & kDrawDisabled)
    {
        if (!(flags & kStyleDisabledImage))
        {
            opacity = QtQuickButton::kDisabledOpacity;
            return 0;
        }
        return (flags & kStyleHotImage) ? 3 : 2;
    }
    if (state & kDrawPressed)
        return 1;
    if ((state & kDrawHover) && (flags & kStyleHotImage))
        return 2;
    return 0;
}

void QtQuickComboBox::updateItem()
{
    QQuickItem* background = backgroundItem();
    if (m_control->isDefaultDrawing() || !background)
        return;
    background->setProperty("source", QUrl());
    double opacity = 1.0;
    const int row = imageRow(opacity);
    m_item->setOpacity(opacity);
    const CImageMatrix& images = m_comboBox->images();
    if (row < images.rows())
        publishImage(background, CStringUtf8(std::to_string(row).c_str()),
                     fitImageToClient(images.cell(0, row)));
}

void QtQuickComboBox::onSelChanged(int index)
{
    if (!m_item)
        return;
    if (m_comboBox->eventProcessor())
        m_comboBox->fireSelectionChanged(index);
    updateItem();
}

void QtQuickComboBox::onAccepted(const QString& text)
{
    m_model.append(text, 0);
}

void QtQuickComboBox::onPopupWillShow()
{
    if (!m_item)
        return;
    if (IComboBoxEvents* events = m_comboBox->eventProcessor())
        events->comboBoxPopupWillShow(m_comboBox);
    updateItem();
}

void QtQuickComboBox::onPopupDidShow()
{
    if (m_item)
        m_comboBox->setPressed(1);
}

void QtQuickComboBox::onPopupDidHide()
{
    if (m_item)
        m_comboBox->setPressed(0);
}

void QtQuickComboBox::onMouseEnter()
{
    if (m_item)
        updateItem();
}

void QtQuickComboBox::onMouseLeave()
{
    if (m_item)
        updateItem();
}

} // namespace Poker::scl
