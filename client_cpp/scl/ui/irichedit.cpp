/*
 * Holds the part of the rich edit that does not depend on a back end: creation, the colour list,
 * forwarding of events to the listener, and the search for image names in text. Appending text
 * with images takes two steps: findImagePlaces blanks the names and records where they stood, then
 * the back end's appendTextWithImages gets the blanked text with those places. The two must be
 * used as a pair, since the places are offsets into exactly that text.
 */
#include "scl/ui/irichedit.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

#include <algorithm>

namespace Poker::scl
{

using lum::base::CStringUtf8;

IRichEdit::IRichEdit(IRichEditEvents* events) : m_eventProcessor(events)
{
    // The listener is required, as text changes and context-menu requests are passed to it without
    // a null check. It is not deleted here, so it has to outlive the control.
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IRichEdit::~IRichEdit() = default;

IRichEdit* IRichEdit::createInstance(int subsystem, IRichEditEvents* events)
{
    // Only subsystem 0 has a rich edit; callers get null for any other and own the object they do
    // get.
    if (subsystem == 0)
        return new CWidgetRichEdit(events);
    return nullptr;
}

void IRichEdit::create(IWindow* /*parent*/, const CPosition& pos, const CStringUtf8& /*text*/,
                       const CFont& font, unsigned /*style*/, int /*ctrlId*/)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    w->setFont(font);
    // The font carries a colour of its own, which is applied here as the text colour.
    setTextColor(font.color());
    CTRL(this)->setPosition(pos);
}

void IRichEdit::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                       unsigned style, int ctrlId, const CImage& image)
{
    // Loaded before the other create runs, so that the image is already there when the control is
    // placed. An empty image leaves the present one alone.
    if (!image.isEmpty())
        m_images.loadImage(image, 1, 1);
    create(parent, pos, text, font, style, ctrlId);
}

void IRichEdit::addImage(const CStringUtf8& name, const CImage& image)
{
    m_namedImages[name] = image;
}

void IRichEdit::alternateRowBackground()
{
    m_oddRow = !m_oddRow;
}

void IRichEdit::setTextColorIndex(int index)
{
    // An index outside the list is ignored and the current colour stays, so colours have to be
    // added with addTextColor first.
    if (index >= 0 && index < static_cast<int>(m_textColors.size()))
        setTextColor(m_textColors[static_cast<size_t>(index)]);
}

// Replaces an entry of the colour list only; text already using the old colour is not touched
// here.
void IRichEdit::setTextColor(int index, const CColor& colour)
{
    if (index >= 0 && index < static_cast<int>(m_textColors.size()))
        m_textColors[static_cast<size_t>(index)] = colour;
}

CColor IRichEdit::textColorAt(int index) const
{
    if (index >= 0 && index < static_cast<int>(m_textColors.size()))
        return m_textColors[static_cast<size_t>(index)];
    return CColor();
}

void IRichEdit::setBackgroundColor(const CColor& colour)
{
    m_backgroundColor = colour;
    // Before the window exists the colour is only stored.
    if (WIN(this)->isWindow())
        WIN(this)->applyStyleSheet();
}

void IRichEdit::onTextChanged()
{
    // The listener goes first, so fixTextColor works on the text as the listener leaves it.
    m_eventProcessor->richEditTextChanged(this);
    fixTextColor();
}

void IRichEdit::onContextMenuRequested(const CPoint& global, const CPoint& local)
{
    m_eventProcessor->richEditContextMenuRequested(this, global, local);
}

CStringUtf8 IRichEdit::decodeEntities(const CStringUtf8& text)
{
    // Decoded output is never scanned again: "&amp;lt;" becomes "&lt;" and not "<". An "&" that
    // starts none of these entities is copied as it is.
    static const std::pair<QString, QChar> entities[] = {{QStringLiteral("&quot;"), QLatin1Char('"')},
                                                         {QStringLiteral("&lt;"), QLatin1Char('<')},
                                                         {QStringLiteral("&gt;"), QLatin1Char('>')},
                                                         {QStringLiteral("&amp;"), QLatin1Char('&')},
                                                         {QStringLiteral("&apos;"), QLatin1Char('\'')}};
    const QString in = toQString(text);
    QString out;
    out.reserve(in.size());
    for (int i = 0; i < in.size();)
    {
        bool replaced = false;
        if (in[i] == QLatin1Char('&'))
            for (const auto& [entity, ch] : entities)
                if (in.midRef(i, entity.size()) == entity)
                {
                    out += ch;
                    i += entity.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += in[i++];
    }
    return fromQString(out);
}

bool IRichEdit::isCardImageName(const CStringUtf8& name)
{
    return name == "back" || name == "spades" || name == "hearts" || name == "diamonds" || name == "clubs";
}

std::vector<IRichEdit::CImagePlace> IRichEdit::findImagePlaces(CStringUtf8& text) const
{
    std::vector<CImagePlace> places;
    QString work = toQString(text);
    for (const auto& [name, image] : m_namedImages)
    {
        (void)image;
        // An empty name would match at every position, and card names such as "spades" have to
        // stay readable as ordinary words.
        if (name.empty() || isCardImageName(name))
            continue;
        const QString q = toQString(name);
        // Offsets count QString characters, not UTF-8 bytes. With the name ":)", the text "hi :)
        // yo" gives the place (3, 2, ":)").
        for (int at = work.indexOf(q); at >= 0; at = work.indexOf(q, at + q.size()))
        {
            places.emplace_back(at, q.size(), name);
            // As many spaces as the name had characters keep all other offsets valid, and stop a
            // later name from matching the same characters.
            work.replace(at, q.size(), QString(q.size(), QLatin1Char(' ')));
        }
    }
    // Places were collected name by name, so they are put into text order here.
    std::sort(places.begin(), places.end(),
              [](const CImagePlace& a, const CImagePlace& b) { return std::get<0>(a) < std::get<0>(b); });
    text = fromQString(work);
    return places;
}

void IRichEdit::appendTextWithNamedImages(const CStringUtf8& text)
{
    // findImagePlaces changes its argument, hence the copy.
    CStringUtf8 work = text;
    const std::vector<CImagePlace> places = findImagePlaces(work);
    appendTextWithImages(work, places);
}

void IRichEdit::fireAnchorClicked(const CStringUtf8& link)
{
    // A listener that returns true ends the matter; the default one returns false, so the link
    // goes on to the opener.
    if (m_eventProcessor && m_eventProcessor->richEditAnchorClicked(this, link))
        return;
    // Only http and https links leave the program (the opener refuses the rest).
    openUrlInBrowser(link);
}

} // namespace Poker::scl
