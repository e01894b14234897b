/*
 * Holds the part of a label that does not depend on a back end: creation, the choice of the state
 * cell, the rectangle a picture is drawn in, and the handling of "&" in texts. The state column
 * and row are kept even while no image is loaded, and are checked against the matrix only when a
 * cell is asked for. With a character image map set, the text itself is rendered into the image
 * matrix, so changing the map means setting the text again.
 */
#include "scl/ui/istatic.h"

#include "scl/ui/quick/cquickstatic.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

IStatic::~IStatic() = default;

IStatic* IStatic::createInstance(int subsystem, const CCharacterImageMap* characterImages)
{
    if (subsystem == 0)
        return new CWidgetStatic(characterImages);
    if (subsystem == 1)
        return new CQuickStatic(characterImages);
    return nullptr;
}

void IStatic::create(IWindow* /*parent*/, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                     unsigned /*style*/, int /*ctrlId*/)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    // With a character map, an empty argument sets the stored text again so that its picture gets
    // rendered. This comes before the image check below because setText may fill m_images.
    if (!text.empty())
        w->setText(text);
    else if (m_characterImages)
        w->setText(m_text);
    if (!m_images.isEmpty())
        updateStateImage();
    w->setFont(font);
    // Placed last, since the control's size can depend on the text, image and font set above.
    CTRL(this)->setPosition(pos);
}

void IStatic::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                     unsigned style, int ctrlId, const CImage& image)
{
    if (!image.isEmpty())
        m_images.loadImage(image, 1, 1);
    create(parent, pos, text, font, style, ctrlId);
}

void IStatic::setStateImage(int column, int row)
{
    m_stateColumn = column;
    m_stateRow = row;
    IWindow* w = WIN(this);
    if (m_images.isEmpty())
    {
        // Nothing to show but the text: refresh the label with it.
        if (w->isWindow())
            w->applyText();
        return;
    }
    // Cells give the control its size, so the position is worked out again before the content is
    // refreshed.
    CTRL(this)->recalcPosition();
    if (w->isWindow())
        w->updateContent();
}

const CImage* IStatic::currentStateImage() const
{
    if (m_images.isEmpty() || m_stateColumn < 0 || m_stateRow < 0 || m_stateColumn >= m_images.cols() ||
        m_stateRow >= m_images.rows())
        return nullptr;
    // Cells are numbered row by row: with 3 columns, column 1 of row 2 is 1 + 2 * 3 = 7. The check
    // below covers a matrix whose last row is not full.
    const size_t index = static_cast<size_t>(m_stateColumn + m_stateRow * m_images.cols());
    if (index >= m_images.cellCount())
        return nullptr;
    const CImage& image = m_images.cell(m_stateColumn, m_stateRow);
    return image.isEmpty() ? nullptr : &image;
}

void IStatic::setKeepAspect(bool on)
{
    m_keepAspect = on;
    // Switching one mode on switches the other off; switching it off leaves the other unchanged.
    if (on)
        m_fillImage = false;
    IWindow* w = WIN(this);
    if (w->isWindow())
        w->invalidateRect();
}

void IStatic::setFillImage(bool on)
{
    m_fillImage = on;
    if (on)
        m_keepAspect = false;
    IWindow* w = WIN(this);
    if (w->isWindow())
        w->invalidateRect();
}

CPosition IStatic::imageRect() const
{
    CPosition r = WIN(this)->clientRect();
    const int cw = m_images.cellWidth();
    const int ch = m_images.cellHeight();
    // The whole client area is used when there is nothing to fit; the tests for zero sizes also
    // protect the divisions below.
    if (m_images.isEmpty() || !m_keepAspect || (r.width == cw && r.height == ch) || cw <= 0 || ch <= 0)
        return r;
    const double ratio = static_cast<double>(cw) / static_cast<double>(ch);
    // Full height is tried first. A 100x50 cell in a 300x100 area gets width 200 and moves right
    // by 50; in a 100x100 area 200 is too wide, so the height becomes 50 and it moves down by 25.
    const int w = static_cast<int>(std::lround(r.height * ratio));
    if (r.width >= w)
    {
        r.x += (r.width - w) / 2;
        r.width = w;
    }
    else
    {
        const int h = static_cast<int>(std::lround(r.width / ratio));
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

CPosition IStatic::imageRectInParent() const
{
    CPosition r = imageRect();
    const CPosition& p = CTRL(this)->position();
    r.x += p.left();
    r.y += p.top();
    return r;
}

void IStatic::setCharacterImages(const CCharacterImageMap* map)
{
    if (map == m_characterImages)
        return;
    IWindow* w = WIN(this);
    // The text is read before the map changes and set again after it, because setText renders with
    // the current map. The map is not owned and must outlive its use here.
    const CStringUtf8 text = w->isWindow() ? w->text() : CStringUtf8();
    m_characterImages = map;
    if (w->isWindow())
        w->setText(text);
}

void IStatic::fireStaticClicked()
{
    if (m_eventProcessor)
        m_eventProcessor->staticClicked(this);
}

CStringUtf8 IStatic::escapeAmpersands(const CStringUtf8& text)
{
    const std::string s(text.c_str(), text.size());
    std::string out;
    out.reserve(s.size() + 4);
    for (size_t i = 0; i < s.size(); ++i)
    {
        out += s[i];
        if (s[i] != '&')
            continue;
        // Neighbours are looked up in the input, not the output: "A & B" becomes "A && B", while
        // "a&&b" stays as it is.
        const bool before = i > 0 && s[i - 1] == '&';
        const bool after = i + 1 < s.size() && s[i + 1] == '&';
        if (!before && !after)
            out += '&';
    }
    return CStringUtf8(out.c_str(), out.size());
}

CStringUtf8 IStatic::stripFirstAmpersand(const CStringUtf8& text)
{
    std::string s(text.c_str(), text.size());
    const size_t pos = s.find('&');
    if (pos == std::string::npos)
        return text;
    // Only one "&" goes: "&File" becomes "File" and "a&&b" becomes "a&b".
    s.erase(pos, 1);
    return CStringUtf8(s.c_str(), s.size());
}

} // namespace Poker::scl
