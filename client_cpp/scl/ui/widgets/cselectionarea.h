#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

namespace Poker::scl
{

class CSelectionArea;
class QtSelectionArea;

// What a selection area tells its form after each change the player makes.
class ISelectionAreaEvents
{
public:
    virtual void selectionAreaChanged(CSelectionArea* area) = 0;

protected:
    ~ISelectionAreaEvents() = default;
};

// A selection rectangle laid over a target control (usually a picture) that the player
// moves and resizes; square when the minimum size is square (or the target is).
class CSelectionArea : public CWidgetControl
{
public:
    // The frame's margin around the selection, in pixels.
    static constexpr int kMargin = 2;

    CSelectionArea(IControl* target, ISelectionAreaEvents* events);
    ~CSelectionArea() override;

    void create(IWindow* parent, const lum::base::CStringUtf8& text, const CFont& font, unsigned style,
                int ctrlId);
    // Covers the target (plus the margin) and selects the largest allowed frame.
    void resetSelection();
    void setMinimumSelectionSize(const CSize& size);
    // The selection relative to the picture.
    CPosition selectionRect() const;
    // The selection in the area's coordinates.
    const CPosition& selection() const { return m_selection; }
    void setFrameRect(const CPosition& frame);
    CPosition frameRect() const;
    CPosition boundsRect() const;
    CPosition maximumFrameRect() const;
    bool isSquare() const;
    CPosition pictureRect() const;
    CPosition squareRect(const CPosition& rect) const;

    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void getText(lum::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const lum::base::CStringUtf8& text) override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QtSelectionArea* label() const;

private:
    void showText();

    IControl* m_targetControl;
    CPosition m_selection;
    lum::base::CStringUtf8 m_text;
    ISelectionAreaEvents* m_eventProcessor;
};

} // namespace Poker::scl
