#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

#include <vector>

namespace Poker::scl
{

class ITouchedListView;

// One placed part of a cell: an image or a text with its place, scaling and font.
struct CTouchedListViewCellPart
{
    CPosition position;
    CScaling scaling;
    CFont font;
};

// A named layout of a cell from the skin: size, background, two images and four texts.
struct CTouchedListViewCellDesc
{
    lum::base::CStringUtf8 name;
    CSize size;
    CScaling scaling;
    CColor selectedTextColor;
    // Row 0 the normal background, row 1 the selected overlay.
    CImageMatrix background;
    CColor normalColor;
    CColor selectedColor;
    CTouchedListViewCellPart leftImage;
    CTouchedListViewCellPart leftText;
    bool capitalizeLeftText = false;
    CTouchedListViewCellPart leftSubText;
    CTouchedListViewCellPart rightImage;
    CTouchedListViewCellPart rightText;
    bool capitalizeRightText = false;
    CTouchedListViewCellPart rightSubText;
    // Where an embedded control is centred; (-666, -666) is the cell's centre.
    CPoint controlCenter{-666, -666};
};

// The layout of the header row.
struct CTouchedListViewHeaderDesc
{
    CSize size;
    CScaling scaling;
    CImage image;
    CColor textColor;
    CColor backgroundColor;
    CPosition textPosition;
    CScaling textScaling;
    CFont font;
};

// What the listener fills for one cell.
struct CTouchedListViewCellData
{
    CImage backgroundImage;
    CColor backgroundColor;
    CImage leftImage;
    lum::base::CStringUtf8 leftText;
    CColor leftTextColor;
    lum::base::CStringUtf8 leftSubText;
    CColor leftSubTextColor;
    CImage rightImage;
    lum::base::CStringUtf8 rightText;
    CColor rightTextColor;
    lum::base::CStringUtf8 rightSubText;
    CColor rightSubTextColor;
    // A control window shown inside the cell; null for none. It belongs to the form.
    IWindow* control = nullptr;
};

// What the listener fills for one header cell.
struct CTouchedListViewHeaderCellData
{
    CImage image;
    CColor backgroundColor;
    lum::base::CStringUtf8 text;
    CColor textColor;
};

// The data source and listener of a touched list: the list stores no rows.
class ITouchedListViewEvents
{
public:
    virtual ~ITouchedListViewEvents() = default;
    // The number of cells (rows = cells / columns, rounded up).
    virtual int listViewRowCount(ITouchedListView* view) = 0;
    virtual int listViewColumnCount(ITouchedListView* /*view*/) { return 1; }
    virtual lum::base::CStringUtf8 listViewCellDescName(ITouchedListView* /*view*/, int /*row*/, int /*col*/)
    {
        return {};
    }
    virtual void listViewCellData(ITouchedListView* view, int row, int col, bool selected,
                                  CTouchedListViewCellData& data) = 0;
    virtual void listViewSelectionChanged(ITouchedListView* /*view*/, int /*row*/, int /*col*/) {}
    // A press on the cell (what it shows now is what the player pressed on); its click follows
    // at the release unless the press became a scroll.
    virtual void listViewCellPressed(ITouchedListView* /*view*/, int /*row*/, int /*col*/) {}
    virtual void listViewCellClicked(ITouchedListView* view, int row, int col, const CPoint& point) = 0;
    virtual bool listViewCellTapAndHold(ITouchedListView* /*view*/, int /*row*/, int /*col*/,
                                        const CPoint& /*point*/)
    {
        return false;
    }
    virtual bool listViewHasHeader(ITouchedListView* /*view*/) { return false; }
    virtual void listViewHeaderCellData(ITouchedListView* /*view*/, int /*col*/,
                                        CTouchedListViewHeaderCellData& /*data*/)
    {
    }
    virtual void listViewWillUpdate(ITouchedListView* /*view*/) {}
    virtual void listViewDidUpdate(ITouchedListView* /*view*/) {}
};

// The kinetic list: cell descriptions from the skin, rows from the listener.
class ITouchedListView : public CControlBitmap
{
public:
    ITouchedListView(ITouchedListViewEvents* events, bool scrollable);
    ~ITouchedListView() override;

    // 0: the widgets list; any other subsystem: null. The caller owns the list.
    static ITouchedListView* createInstance(int subsystem, ITouchedListViewEvents* events, bool scrollable);

    void unloadImages() override;
    void reloadImages() override;
    virtual void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);
    virtual void setBackgroundImageCell(int col, int row);
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual void clearSelection() = 0;
    virtual void clearSelectionAnimated() = 0;
    virtual void clearSelectionDelayed() = 0;
    virtual void clearSelectionAnimated(int postSelectedIndex) = 0;
    virtual void scrollToTop() = 0;
    virtual void updateRows(int row) = 0;
    virtual void createBackground() = 0;
    virtual void removeBackground() = 0;
    virtual void updateBackground() = 0;

    // The description with that name, else the default (first) one.
    const CTouchedListViewCellDesc& cellDesc(const lum::base::CStringUtf8& name) const;
    // For filling: the named description, made when missing; the unnamed default takes
    // the first name given.
    CTouchedListViewCellDesc& cellDesc(const lum::base::CStringUtf8& name);
    std::vector<lum::base::CStringUtf8> cellDescNames() const;
    const CTouchedListViewCellDesc& defaultCellDesc() const { return m_cellDesc.front(); }
    size_t cellDescCount() const { return m_cellDesc.size(); }
    CTouchedListViewHeaderDesc& header() { return m_header; }
    const CTouchedListViewHeaderDesc& header() const { return m_header; }

    ITouchedListViewEvents* eventProcessor() const { return m_eventProcessor; }
    int backgroundCol() const { return m_backgroundCol; }
    int backgroundRow() const { return m_backgroundRow; }
    bool isScrollable() const { return m_scrollable; }
    void setDisplayFlag(bool scrollable);
    int boundsMode() const { return m_boundsMode; }
    void setBoundsMode(int mode) { m_boundsMode = mode; }
    int horizontal() const { return m_horizontal; }
    void setHorizontal(int horizontal);
    void updateAllRows();
    void updateRow(int row);

    // The background cell of the images, or null when there is none.
    const CImage* backgroundCell() const;

protected:
    bool windowExists() const;

    ITouchedListViewEvents* m_eventProcessor;
    int m_backgroundCol = 0;
    int m_backgroundRow = 0;
    std::vector<CTouchedListViewCellDesc> m_cellDesc;
    CTouchedListViewHeaderDesc m_header;
    bool m_scrollable;
    int m_boundsMode = 2;
    int m_horizontal = 0;
};

// The list joined to a back end's control class.
template <typename TControl> class CTouchedListViewImpl : public ITouchedListView, public TControl
{
public:
    CTouchedListViewImpl(ITouchedListViewEvents* events, bool scrollable)
        : ITouchedListView(events, scrollable)
    {
    }
    ~CTouchedListViewImpl() override
    {
        if (TControl::isWindow())
            TControl::destroyWindow();
    }

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId) override
    {
        if (!TControl::isWindow())
            return;
        TControl::setFont(font);
        ITouchedListView::create(parent, pos, font, style, ctrlId);
    }

    void setFont(const CFont& f) override
    {
        TControl::setFont(f);
        for (CTouchedListViewCellDesc& d : m_cellDesc)
            d.leftText.font = f;
        if (TControl::isWindow() && !TControl::isHidden())
            TControl::invalidateRect();
    }

    bool getControlSize(CSize& size) override
    {
        const CImage* cell = backgroundCell();
        if (cell && !cell->isEmpty())
        {
            size = cell->size();
            if (IControl::hasActiveScaling())
                size = IControl::scalingContext().scaleSize(size);
        }
        else
        {
            size = IControl::position().size();
        }
        return true;
    }
};

} // namespace Poker::scl
