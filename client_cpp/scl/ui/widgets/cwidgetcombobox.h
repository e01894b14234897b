#pragma once

#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

#include <memory>

class QComboBox;

namespace Poker::scl
{

class CWidgetEdit;

// The Qt Widgets combo box: drawn wholly from its bands with the current text elided
// when it has images; an editable box gets a CWidgetEdit as its line edit.
class CWidgetComboBox : public CComboBoxImpl<CWidgetControl>, public IEditEvents
{
public:
    explicit CWidgetComboBox(IComboBoxEvents* events);
    ~CWidgetComboBox() override;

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
    void setItemImage(int index, const CImage& image) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool on) override;
    void getText(lum::base::CStringUtf8& out) const override;
    void setText(const lum::base::CStringUtf8& text) override;
    void detachWindow() override;
    void destroyWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QComboBox* comboBox() const;
    CWidgetEdit* edit() const { return m_edit.get(); }
    // The band drawn now and its opacity; -1 without images.
    int currentBand(double& opacity) const;

private:
    std::unique_ptr<CWidgetEdit> m_edit;
};

} // namespace Poker::scl
