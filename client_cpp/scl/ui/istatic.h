#pragma once

#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

namespace Poker::scl
{

class IStatic;

// Listener of a static: clicks, links in its rich text, tool tips.
class IStaticEvents
{
public:
    virtual ~IStaticEvents() = default;
    virtual void staticClicked(IStatic* /*sender*/) {}
    // A link in the static's rich text was clicked; true when handled.
    virtual bool linkActivated(IStatic* /*sender*/, const lum::base::CStringUtf8& /*link*/) { return false; }
    // The tool tip is about to show with `text`, which may be changed; true shows it.
    virtual bool staticToolTip(IStatic* /*sender*/, const CPoint& /*pos*/, lum::base::CStringUtf8& text)
    {
        return !text.empty();
    }
};

// A label control: a text, a picture cut into state rows, or both.
class IStatic : public CControlBitmap
{
public:
    explicit IStatic(const CCharacterImageMap* characterImages) : m_characterImages(characterImages) {}
    ~IStatic() override;

    // Runs after the back end made and bound its label: text, state image, font, place.
    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const CFont& font, unsigned style, int ctrlId);
    virtual bool wordWrap() const = 0;
    virtual void setWordWrap(bool on) = 0;

    static IStatic* createInstance(int subsystem, const CCharacterImageMap* characterImages);

    // Loads a non-empty image as the single state image first.
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CImage& image);
    void setStateImage(int column, int row);
    void updateStateImage() { setStateImage(m_stateColumn, m_stateRow); }
    // The cell to draw, or null when the matrix has no cell at the state's column and row.
    const CImage* currentStateImage() const;
    int stateColumn() const { return m_stateColumn; }
    int stateRow() const { return m_stateRow; }

    // Fit the picture inside the client area keeping its proportions, or fill the area
    // with its middle; at most one of the two is on.
    void setKeepAspect(bool on);
    bool keepAspect() const { return m_keepAspect; }
    // The skin's information flag of a static.
    void setInformation(bool on) { m_information = on; }
    bool isInformation() const { return m_information; }
    void setFillImage(bool on);
    bool fillImage() const { return m_fillImage; }
    // Show the tool tip as soon as the mouse enters, asking the listener first.
    void setCustomToolTip(bool on) { m_customToolTip = on; }
    bool customToolTip() const { return m_customToolTip; }

    CPosition imageRect() const;
    CPosition imageRectInParent() const;
    void setCharacterImages(const CCharacterImageMap* map);
    const CCharacterImageMap* characterImages() const { return m_characterImages; }
    void fireStaticClicked();
    IStaticEvents* eventProcessor() const { return m_eventProcessor; }
    void setEventProcessor(IStaticEvents* events) { m_eventProcessor = events; }
    // The display text last set.
    const lum::base::CStringUtf8& storedText() const { return m_text; }

    // Every "&" without a neighbouring "&" doubled, so that Qt shows it.
    static lum::base::CStringUtf8 escapeAmpersands(const lum::base::CStringUtf8& text);
    static lum::base::CStringUtf8 stripFirstAmpersand(const lum::base::CStringUtf8& text);

protected:
    const CCharacterImageMap* m_characterImages = nullptr;
    IStaticEvents* m_eventProcessor = nullptr;
    lum::base::CStringUtf8 m_text;
    int m_stateColumn = 0;
    int m_stateRow = 0;
    bool m_keepAspect = false;
    bool m_information = false;
    bool m_fillImage = false;
    bool m_customToolTip = false;
};

template <typename T> IStatic* STAT(T* obj)
{
    return sclCast<IStatic>(obj);
}
template <typename T> const IStatic* STAT(const T* obj)
{
    return sclCast<IStatic>(obj);
}

// The static's behaviour over one back end's control class.
template <typename B> class CStaticImpl : public IStatic, public B
{
public:
    explicit CStaticImpl(const CCharacterImageMap* characterImages) : IStatic(characterImages) {}

    void setEnabled(bool enabled) override
    {
        B::setEnabled(enabled);
        if (m_images.rows() >= 2 && !B::fadesWhenDisabled())
            setStateImage(m_stateColumn, enabled ? 0 : disabledRow());
    }
    void getText(lum::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const lum::base::CStringUtf8& text) override
    {
        const lum::base::CStringUtf8 d = B::displayText(text);
        if (d == m_text && !m_characterImages)
            return;
        m_text = d;
        if (m_characterImages)
            m_images.loadImage(m_characterImages->renderText(text), 1, 1);
        if (!B::isWindow())
            return;
        setWordWrap(m_text.contains("\n"));
        // The leaf's label takes the text now, not at its next resize.
        this->applyText();
        const CPosition before = B::windowRect();
        B::recalcPosition();
        const CPosition after = B::windowRect();
        if (after.width < before.width || after.height < before.height)
        {
            if (IWindow* parent = B::parentWindow(true))
                parent->invalidate();
        }
    }
    CSavedParams saveParams(unsigned style) override
    {
        const bool wrap = B::isWindow() && wordWrap();
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
            saved.emplace_front(wrap);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        const bool wrap = saved.empty() ? false : IControl::takeFrontSavedParam<bool>(saved);
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (wrap != wordWrap())
            setWordWrap(wrap);
    }
    bool getControlSize(CSize& size) override
    {
        const CPosition& p = B::position();
        if (m_images.isEmpty())
        {
            size = B::calcTextSize(m_text, p.fixedWidth ? p.width : 0);
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
        {
            const CScalingContext context = B::scalingContext();
            size = CSize(context.scaleX(size.width), context.scaleY(size.height));
        }
        return true;
    }
    void controlSizeChanged() override { keepInsideParent(B::m_position); }

protected:
    int disabledRow() const { return (B::style() & kStyleHotImage) ? 2 : 1; }

    // Shrinks the position so that it stays inside the parent's client area.
    void keepInsideParent(CPosition& p) const
    {
        if (!B::isWindow())
            return;
        const IWindow* parent = B::parentWindow(true);
        if (!parent || !parent->isWindow())
            return;
        const CPosition area = parent->clientRect();
        const int areaLeft = area.left();
        const int areaTop = area.top();
        if (p.hAlign != 0 && p.left() < areaLeft && p.left() + p.width > areaLeft)
            p.width -= (areaLeft - p.left()) * (p.hAlign == 1 ? 2 : 1);
        if (p.vAlign != 0 && p.top() < areaTop && p.top() + p.height > areaTop)
            p.height -= (areaTop - p.top()) * (p.vAlign == 1 ? 2 : 1);
        if (!p.fixedWidth && p.hAlign != 2)
        {
            const int e = p.left() + p.width - (areaLeft + area.width);
            if (e > 0)
                p.width -= p.hAlign == 0 ? e : 2 * e + 1;
        }
        if (!p.fixedHeight && p.vAlign != 2)
        {
            const int e = p.top() + p.height - (areaTop + area.height);
            if (e > 0)
                p.height -= p.vAlign == 0 ? e : 2 * e + 1;
        }
        p.width = std::max(0, p.width);
        p.height = std::max(0, p.height);
    }
};

} // namespace Poker::scl
