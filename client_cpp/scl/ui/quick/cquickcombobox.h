#pragma once

#include "scl/ui/icombobox.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickComboBox;

// The Quick combo box over a QML ComboBox; its rows live in the Quick-side object's model.
// Indexes out of range read as empty text and value 0 and change nothing.
class CQuickComboBox : public CComboBoxImpl<CQuickControl>
{
public:
    explicit CQuickComboBox(IComboBoxEvents* events);
    ~CQuickComboBox() override;

    using IComboBox::create;
    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    int count() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    lum::base::CStringUtf8 itemText(int index) const override;
    void setItemText(int index, const lum::base::CStringUtf8& text) override;
    int64_t itemData(int index) const override;
    void setItemData(int index, int64_t data) override;
    void addItem(const lum::base::CStringUtf8& text, int64_t data = 0) override;
    void removeItem(int index) override;
    void setItemImage(int /*index*/, const CImage& /*image*/) override {}
    void setMaxVisibleItems(int /*count*/) override {}
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool on) override;
    void getText(lum::base::CStringUtf8& out) const override;
    // Selects the row with the text, or shows it as the edit text.
    void setText(const lum::base::CStringUtf8& text) override;
    void applyStyleSheet() override;

    QtQuickComboBox* quickComboBox() const;
};

} // namespace Poker::scl
