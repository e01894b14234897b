#pragma once

#include "scl/base/sclcolor.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace Poker::scl
{

class IRichEdit;

// Hears link clicks, text changes and context-menu requests.
class IRichEditEvents
{
public:
    virtual ~IRichEditEvents() = default;
    // True when the form handled the link itself.
    virtual bool richEditAnchorClicked(IRichEdit* /*sender*/, const lum::base::CStringUtf8& /*link*/)
    {
        return false;
    }
    virtual void richEditTextChanged(IRichEdit* /*sender*/) {}
    virtual void richEditContextMenuRequested(IRichEdit* /*sender*/, const CPoint& /*global*/,
                                              const CPoint& /*local*/)
    {
    }
};

// The rich-text view and editor of chats, notes and information panels: HTML, images named
// in the text (emoticons, card suits), links, alternating row backgrounds and a colour set.
class IRichEdit : public CControlBitmap
{
public:
    // (position, length, name) of an image in a text, in characters.
    using CImagePlace = std::tuple<int, int, lum::base::CStringUtf8>;

    explicit IRichEdit(IRichEditEvents* events);
    ~IRichEdit() override;

    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const CFont& font, unsigned style, int ctrlId);
    virtual void addImage(const lum::base::CStringUtf8& name, const CImage& image);
    virtual void alternateRowBackground();
    virtual CColor textColor() const = 0;
    virtual void setTextColor(const CColor& colour) = 0;
    virtual bool fontWeight() const = 0;
    virtual void setFontWeight(bool bold) = 0;
    virtual bool fontItalic() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool fontUnderline() const = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual bool openLinks() const = 0;
    virtual void setOpenLinks(bool on) = 0;
    virtual int cursorPosition() const = 0;
    virtual void setCursorPosition(int position) = 0;
    virtual lum::base::CStringUtf8 html() const = 0;
    virtual void setHtml(const lum::base::CStringUtf8& text) = 0;
    virtual void setTextSelectable(bool on) = 0;
    // The skin's "autourl": links in typed text are not made by this back end.
    virtual void setAutoUrl(bool /*on*/) {}
    // -1 as needed, 0 always off, 1 always on.
    virtual void setVerticalScrollBarPolicy(int policy) = 0;
    virtual void setHorizontalScrollBarPolicy(int policy) = 0;
    virtual void setTextColorIndex(int index);
    // Point size for new text; 0 or less is ignored.
    virtual void setFontPointSize(int size) = 0;
    virtual void setDocumentMargin(double margin) = 0;
    // Context-menu requests go to the listener instead of the standard menu.
    virtual void setCustomContextMenu(bool on) = 0;
    virtual void clearText() = 0;
    virtual void insertTextAtCursor(const lum::base::CStringUtf8& text) = 0;
    // Row of the table cell under a point, -1 outside tables.
    virtual int tableRowAt(const CPoint& point) const = 0;
    virtual void reloadImageResources() = 0;
    virtual int textLength() const = 0;
    // The selection, or the whole document, as plain text with every image as its name.
    virtual lum::base::CStringUtf8 textWithImageNames() const = 0;
    virtual lum::base::CStringUtf8 textInRange(int from, int to) const = 0;
    virtual void insertText(int position, const lum::base::CStringUtf8& text) = 0;
    virtual void appendFormattedText(const lum::base::CStringUtf8& text) = 0;
    virtual void appendHtml(const lum::base::CStringUtf8& text) = 0;
    virtual void clear() = 0;
    virtual void insertImage(int position, const lum::base::CStringUtf8& name) = 0;
    virtual void appendImage(const lum::base::CStringUtf8& name) = 0;
    virtual bool hasSelection() const = 0;
    virtual std::pair<int, int> selection() const = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    virtual void setSelection(int from, int to) = 0;
    virtual bool isScrolledToEnd() const = 0;
    virtual void saveScrollPosition() = 0;
    virtual void restoreScrollPosition() = 0;
    virtual void scrollToStart() = 0;
    virtual void scrollToEnd() = 0;
    virtual void onTextChanged();
    virtual void onContextMenuRequested(const CPoint& global, const CPoint& local);
    virtual void fixTextColor() = 0;
    virtual void appendTextWithImages(const lum::base::CStringUtf8& text,
                                      const std::vector<CImagePlace>& places) = 0;

    static IRichEdit* createInstance(int subsystem, IRichEditEvents* events);
    // Text with the entities of quotes, angle brackets, ampersand and apostrophe decoded in one pass.
    static lum::base::CStringUtf8 decodeEntities(const lum::base::CStringUtf8& text);
    // Names that are never put into text for their words: the card images.
    static bool isCardImageName(const lum::base::CStringUtf8& name);

    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CImage& image);
    void setBackgroundColor(const CColor& colour);
    const CColor& backgroundColor() const { return m_backgroundColor; }
    void setMaxTextLength(int length) { m_maxTextLength = length; }
    int maxTextLength() const { return m_maxTextLength; }
    void setAcceptReturn(bool on) { m_acceptReturn = on; }
    bool acceptReturn() const { return m_acceptReturn; }
    void addTextColor(const CColor& colour) { m_textColors.push_back(colour); }
    size_t textColorCount() const { return m_textColors.size(); }
    // The skin element, beside the control's, whose cells are the icons of the texts
    // ("emoticons" for the table chat); empty for none.
    void setIconSetName(const lum::base::CStringUtf8& name) { m_iconSetName = name; }
    const lum::base::CStringUtf8& iconSetName() const { return m_iconSetName; }
    void setTextColor(int index, const CColor& colour);
    CColor textColorAt(int index) const;
    void setOddRowColor(const CColor& c) { m_oddRowColor = c; }
    void setEvenRowColor(const CColor& c) { m_evenRowColor = c; }
    const CColor& oddRowColor() const { return m_oddRowColor; }
    const CColor& evenRowColor() const { return m_evenRowColor; }
    void setOddRow(bool odd) { m_oddRow = odd; }
    bool hasText() const { return textLength() != 0; }
    void appendTextWithNamedImages(const lum::base::CStringUtf8& text);
    // The image places a text gets, and the text with each name blanked.
    std::vector<CImagePlace> findImagePlaces(lum::base::CStringUtf8& text) const;
    lum::base::CStringUtf8 textWithIconIds() const { return textWithImageNames(); }
    lum::base::CStringUtf8 textOfRange(int start, int length) const
    {
        return textInRange(start, start + length);
    }
    void fireAnchorClicked(const lum::base::CStringUtf8& link);
    const std::map<lum::base::CStringUtf8, CImage>& namedImages() const { return m_namedImages; }
    IRichEditEvents* eventProcessor() const { return m_eventProcessor; }

protected:
    CColor m_backgroundColor;
    std::vector<CColor> m_textColors;
    lum::base::CStringUtf8 m_iconSetName;
    CColor m_oddRowColor;
    CColor m_evenRowColor;
    bool m_oddRow = true;
    int m_savedHScroll = 0;
    int m_savedVScroll = 0;
    IRichEditEvents* m_eventProcessor = nullptr;
    int m_maxTextLength = -1;
    bool m_acceptReturn = false;
    std::map<lum::base::CStringUtf8, CImage> m_namedImages;
};

} // namespace Poker::scl
