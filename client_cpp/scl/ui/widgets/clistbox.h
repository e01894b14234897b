#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

#include <cstdint>

namespace Poker::scl
{

class CListBox;
class QtCustomListBox;

// The listener of a list box.
class IListBoxEvents
{
public:
    // The current item changed; -1 when there is none.
    virtual void listBoxSelChanged(CListBox* /*listBox*/, int /*row*/) {}
    virtual void listBoxRowClicked(CListBox* /*listBox*/, int /*row*/) {}

protected:
    ~IListBoxEvents() = default;
};

// One column of text items on skinned backgrounds, each with 64-bit data and an
// optional image, with one current row.
class CListBox : public CWidgetControl
{
public:
    explicit CListBox(IListBoxEvents* events);
    ~CListBox() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);

    void addItem(const lum::base::CStringUtf8& text, int64_t data);
    void removeItemWidget(int row);
    void clear();
    int count() const;
    bool hasSelection() const;
    int currentRow() const;
    void setCurrentRow(int row);
    void clearSelection();
    lum::base::CStringUtf8 itemText(int row) const;
    void setItemText(int row, const lum::base::CStringUtf8& text);
    int64_t itemData(int row) const;
    void setItemData(int row, int64_t data);
    void setItemImage(int row, int imageIndex);
    void sortItems(bool ascending);

    void setTransparentBackground(bool on);
    void setNoBorder(bool on);
    void setRightToLeft(bool on);

    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void destroyWindow() override { CWidgetControl::destroyWindow(); }
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QtCustomListBox* listWidget() const;
    IListBoxEvents* eventProcessor() const { return m_eventProcessor; }
    CImageMatrix& itemBackground() { return m_itemBackground; }
    const CImageMatrix& itemBackground() const { return m_itemBackground; }
    CImageMatrix& itemImages() { return m_itemImages; }
    // The items' font; without one the items take the control's font.
    const CFont& itemFont() const { return m_itemFont; }
    void setItemFont(const CFont& font)
    {
        m_itemFont = font;
        m_hasItemFont = true;
    }
    void clearItemFont()
    {
        m_itemFont = CFont();
        m_hasItemFont = false;
    }
    bool hasItemFont() const { return m_hasItemFont; }
    CFont& selectedItemFont() { return m_selectedItemFont; }
    // The pixmap of an item-background row, or a null pixmap when the skin gives none.
    QPixmap backgroundPixmap(bool current) const;

private:
    bool validRow(int row) const { return row >= 0 && row < count(); }

    IListBoxEvents* m_eventProcessor;
    CImageMatrix m_itemBackground;
    CImageMatrix m_itemImages;
    CFont m_itemFont;
    bool m_hasItemFont = false;
    CFont m_selectedItemFont;
    bool m_transparentBackground = false;
    bool m_rightToLeft = false;
    bool m_noBorder = false;
};

} // namespace Poker::scl
