#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

#include <QAbstractListModel>
#include <QVector>

#include <utility>

namespace Poker::scl
{

class IComboBox;

// The rows of a Quick combo box: a text and a 64-bit value each.
class QtQuickComboBoxModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using CRow = std::pair<QString, qint64>;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_items.size(); }
    bool contains(int index) const { return index >= 0 && index < m_items.size(); }
    const CRow& row(int index) const { return m_items[index]; }
    void setText(int index, const QString& text);
    void setValue(int index, qint64 value);
    void append(const QString& text, qint64 value);
    void remove(int index);
    void clear();

private:
    QVector<CRow> m_items;
};

// The Quick-side object of a combo box: a ComboBox over the rows model, with the state row
// of the skin image as its background.
class QtQuickComboBox : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickComboBox(IComboBox* owner);
    ~QtQuickComboBox() override;

    void updateItem() override;
    QQuickItem* contentItem() const;
    QtQuickComboBoxModel& model() { return m_model; }
    // The skin-image row of the current draw state and the opacity it is drawn at.
    int imageRow(double& opacity) const;

    Q_INVOKABLE QObject* dataModel() { return &m_model; }
    Q_INVOKABLE void onSelChanged(int index);
    Q_INVOKABLE void onAccepted(const QString& text);
    Q_INVOKABLE void onPopupWillShow();
    Q_INVOKABLE void onPopupDidShow();
    Q_INVOKABLE void onPopupDidHide();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

protected:
    bool prepareItem() override;

private:
    IComboBox* m_comboBox;
    QtQuickComboBoxModel m_model;
};

} // namespace Poker::scl
