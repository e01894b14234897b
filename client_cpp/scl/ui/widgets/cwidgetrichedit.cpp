/*
 * Runs the rich edit control on a QTextBrowser whose document holds text, HTML and named images.
 * The Qt widget reports link clicks and text changes to its owner; edits such as setText and
 * appendHtml block its signals, so they do not come back as onTextChanged. Positions are document
 * positions and are clamped to characterCount() - 1 before a cursor takes them. When the control
 * is created again, saveParams and postCreateControlAndRestoreParams carry the document, cursor,
 * styles and scroll position over to the new widget.
 */
#include "scl/ui/widgets/cwidgetrichedit.h"

#include "scl/base/sclqstring.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// The document text from one position to another with images as their names and
// paragraph breaks as "\n".
QString documentText(QTextDocument* doc, int from, int to)
{
    QString out;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    {
        const int blockStart = block.position();
        if (blockStart > to)
            break;
        // length() counts the block's closing separator: five letters at position 0 have length 6,
        // so the block is skipped once from reaches 6.
        if (blockStart + block.length() <= from)
            continue;
        // The break stands just before blockStart, so a block that begins exactly at from adds
        // none. With "ab" at 0 and "cd" at 3, the range 0 to 5 gives "ab\ncd" and 3 to 5 gives
        // "cd".
        if (!out.isEmpty() || (blockStart > from && blockStart <= to))
            if (blockStart > from)
                out += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment f = it.fragment();
            const int fs = f.position();
            const int fe = fs + f.length();
            const int s = std::max(fs, from);
            const int e = std::min(fe, to);
            if (s >= e)
                continue;
            // An image takes one character in the document, and equal neighbours share a fragment,
            // so the name is repeated once for each character in the range.
            if (f.charFormat().isImageFormat())
                out += f.charFormat().toImageFormat().name().repeated(e - s);
            else
                out += f.text().mid(s - fs, e - s);
        }
    }
    // Line separators are soft breaks within one paragraph, which the loop over blocks does not
    // see.
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

// The control's font for the document, its pixel size turned into points.
QFont documentFont(const QWidget* widget, const CFont& font)
{
    QFont f = font.qFont();
    // Only a font sized in pixels is converted: 16 pixels at 96 dpi become 16 * 72 / 96 = 12
    // points.
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0)
        f.setPointSizeF(f.pixelSize() * 72.0 / widget->logicalDpiY());
    return f;
}

// The style of text appended at the end (and of images put there): weight, slant,
// underline and colour.
const int kAppendedTextProperties[] = {QTextFormat::FontWeight, QTextFormat::FontItalic,
                                       QTextFormat::FontUnderline, QTextFormat::TextUnderlineStyle,
                                       QTextFormat::ForegroundBrush};

// The format of text appended at the end: the control's font with the style last chosen for
// new text (setTextColor, setFontWeight, setFontItalic while the cursor is at the end, else the
// style of the last character). Never the format of an image before it.
QTextCharFormat appendedTextFormat(const QTextBrowser* b, const QFont& font)
{
    // textCursor returns a copy, so moving it here leaves the visible cursor and selection alone.
    QTextCursor c = b->textCursor();
    if (c.hasSelection() || !c.atEnd())
    {
        c.clearSelection();
        c.movePosition(QTextCursor::End);
    }
    const QTextCharFormat current = c.charFormat();
    // Starting from an empty format and copying only the listed properties keeps an image's name
    // and object type out. They are set after the font, so a chosen weight or slant wins over the
    // font's own.
    QTextCharFormat format;
    format.setFont(font);
    for (int property : kAppendedTextProperties)
        if (current.hasProperty(property))
            format.setProperty(property, current.property(property));
    return format;
}

// The Qt side of CWidgetRichEdit. It keeps a plain pointer to its owner and tests it before each
// use, because the control clears it through setOwner when it lets go of a widget that may live
// longer.
class QtCustomRichEdit : public QTextBrowser
{
public:
    QtCustomRichEdit(CWidgetRichEdit* owner, QWidget* parent) : QTextBrowser(parent), m_owner(owner)
    {
        // This stops the browser from loading the target as a new document; anchorClicked is
        // emitted all the same.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        // Tab moves to the next control instead of inserting a tab character.
        setTabChangesFocus(true);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        connect(this, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& url)
                {
                    if (m_owner)
                        m_owner->fireAnchorClicked(fromQString(url.toString()));
                });
        connect(this, &QTextEdit::textChanged, this,
                [this]
                {
                    if (m_owner)
                        m_owner->onTextChanged();
                });
    }
    void setOwner(CWidgetRichEdit* owner) { m_owner = owner; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_owner && !m_owner->acceptReturn() &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        {
            // An ignored key event is passed on to the parent widget, which can then act on Return
            // or Enter.
            event->ignore();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
    QMimeData* createMimeDataFromSelection() const override
    {
        // Copying and dragging give plain text with images as their names. Qt takes ownership of
        // the returned object, which stays empty when there is no owner.
        auto* data = new QMimeData;
        if (m_owner)
            data->setText(toQString(m_owner->textWithImageNames()));
        return data;
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        // Pasted and dropped content goes in as plain text, without its formatting; a source that
        // has no text is ignored.
        if (source && source->hasText())
            insertPlainText(source->text());
    }
    bool event(QEvent* e) override
    {
        // The first skin image is drawn on the widget itself before Qt handles the paint event, so
        // it lies beneath whatever Qt draws. In the disabled state it is drawn at 144 / 255, about
        // 56 percent opacity.
        if (e->type() == QEvent::Paint && m_owner && !m_owner->isDefaultDrawing() &&
            !m_owner->images().isEmpty())
        {
            QPainter p(this);
            if (m_owner->getDrawState() & kDrawDisabled)
                p.setOpacity(144.0 / 255.0);
            p.drawPixmap(rect(), m_owner->images().cell(0, 0).qPixmap());
        }
        return QTextBrowser::event(e);
    }

private:
    CWidgetRichEdit* m_owner;
};

} // namespace

CWidgetRichEdit::CWidgetRichEdit(IRichEditEvents* events) : IRichEdit(events) {}

CWidgetRichEdit::~CWidgetRichEdit()
{
    // The Qt widget may outlive this object, and without an owner it calls nothing back.
    // dynamic_cast is used because QtCustomRichEdit has no Q_OBJECT macro, which qobject_cast
    // would need.
    if (auto* b = dynamic_cast<QtCustomRichEdit*>(qWidget()))
        b->setOwner(nullptr);
}

QTextBrowser* CWidgetRichEdit::browser() const
{
    return qobject_cast<QTextBrowser*>(qWidget());
}

void CWidgetRichEdit::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text,
                             const CFont& font, unsigned style, int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    // Saving reads from the present widget, so it must come before the new one takes its place.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* b = new QtCustomRichEdit(this, parentWindow ? parentWindow->qWidget() : nullptr);
    {
        const QSignalBlocker blocker(b);
        b->setAlignment(IControl::alignment(pos.hAlign, pos.vAlign));
    }
    b->setSizePolicy(QSizePolicy());
    postCreateControlAndRestoreParams(b, ctrlId, saved);
    if (!isWindow())
        return;
    // Font, colour and text set here are no change of the player's.
    const QSignalBlocker blocker(b);
    reloadImageResources();
    applyStyleSheet();
    IRichEdit::create(parent, pos, text, font, style, ctrlId);
    // QTextEdit::setText detects whether the text is HTML or plain, unlike this class's setText,
    // which takes it as plain. Empty text leaves a restored document in place at this step.
    if (!text.empty())
        b->setText(toQString(text));
}

void CWidgetRichEdit::addImage(const CStringUtf8& name, const CImage& image)
{
    IRichEdit::addImage(name, image);
    // Without a widget only the base class learns of the image; create later calls
    // reloadImageResources, which registers what m_namedImages holds.
    if (QTextBrowser* b = browser())
        b->document()->addResource(QTextDocument::ImageResource, QUrl(toQString(name)), image.qPixmap());
}

void CWidgetRichEdit::alternateRowBackground()
{
    QTextBrowser* b = browser();
    // With both colours 0 the method does nothing and does not flip m_oddRow either.
    if (!b || (m_oddRowColor.value == 0 && m_evenRowColor.value == 0))
        return;
    QTextCursor cursor = b->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // Only the paragraph at the cursor is coloured, and the flag flips afterwards, so call this
    // once per row with the cursor already in that row.
    format.setBackground(QBrush((m_oddRow ? m_oddRowColor : m_evenRowColor).toQColor()));
    const QSignalBlocker blocker(b);
    cursor.setBlockFormat(format);
    m_oddRow = !m_oddRow;
}

// Gives one entry per paragraph, in document order; an invalid QColor marks a paragraph without a
// background.
std::vector<QColor> CWidgetRichEdit::rowBackgrounds() const
{
    std::vector<QColor> out;
    if (QTextBrowser* b = browser())
        for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
            out.push_back(block.blockFormat().background().style() == Qt::NoBrush
                              ? QColor()
                              : block.blockFormat().background().color());
    return out;
}

CColor CWidgetRichEdit::textColor() const
{
    return CColor::fromQColor(browser()->textColor());
}

void CWidgetRichEdit::setTextColor(const CColor& colour)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    // Qt applies the colour to the selection or, without one, to what is typed next.
    // appendedTextFormat picks it up while the cursor stands at the end.
    b->setTextColor(colour.toQColor());
}

bool CWidgetRichEdit::fontWeight() const
{
    // The limit lies below QFont::Bold, so the weight setFontWeight(true) sets reads back as bold.
    return browser()->fontWeight() > 74;
}

void CWidgetRichEdit::setFontWeight(bool bold)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

bool CWidgetRichEdit::fontItalic() const
{
    return browser()->fontItalic();
}

void CWidgetRichEdit::setFontItalic(bool on)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setFontItalic(on);
}

bool CWidgetRichEdit::fontUnderline() const
{
    return browser()->fontUnderline();
}

void CWidgetRichEdit::setFontUnderline(bool on)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setFontUnderline(on);
}

bool CWidgetRichEdit::isReadOnly() const
{
    return browser()->isReadOnly();
}

void CWidgetRichEdit::setReadOnly(bool on)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setReadOnly(on);
}

bool CWidgetRichEdit::openLinks() const
{
    return browser()->openLinks();
}

void CWidgetRichEdit::setOpenLinks(bool on)
{
    // Links never leave through the browser itself: clicks come to fireAnchorClicked.
    browser()->setOpenLinks(on);
    browser()->setOpenExternalLinks(false);
}

int CWidgetRichEdit::cursorPosition() const
{
    return browser()->textCursor().position();
}

void CWidgetRichEdit::setCursorPosition(int position)
{
    QTextBrowser* b = browser();
    QTextCursor c = b->textCursor();
    // characterCount() includes the final paragraph separator, so "abc" counts 4 and its valid
    // positions are 0 to 3. Values outside are clamped, as Qt would refuse them.
    c.setPosition(std::max(0, std::min(position, b->document()->characterCount() - 1)));
    b->setTextCursor(c);
}

CStringUtf8 CWidgetRichEdit::html() const
{
    return fromQString(browser()->toHtml());
}

void CWidgetRichEdit::setHtml(const CStringUtf8& text)
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setHtml(toQString(text));
}

void CWidgetRichEdit::reloadImageResources()
{
    QTextBrowser* b = browser();
    if (!b)
        return;
    // Resources belong to one document, so the document of a new widget needs every named image
    // again. The repaint then shows images that were inserted earlier.
    for (const auto& [name, image] : m_namedImages)
        b->document()->addResource(QTextDocument::ImageResource, QUrl(toQString(name)), image.qPixmap());
    b->viewport()->update();
}

void CWidgetRichEdit::setTextSelectable(bool on)
{
    QTextBrowser* b = browser();
    Qt::TextInteractionFlags flags = b->textInteractionFlags();
    // Only the mouse selection flag changes; link and keyboard flags stay as they are.
    flags.setFlag(Qt::TextSelectableByMouse, on);
    b->setTextInteractionFlags(flags);
}

namespace
{

Qt::ScrollBarPolicy scrollPolicy(int policy)
{
    // 0 hides the bar, 1 shows it at all times, and any other number shows it when needed.
    return policy == 0 ? Qt::ScrollBarAlwaysOff : policy == 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

} // namespace

void CWidgetRichEdit::setVerticalScrollBarPolicy(int policy)
{
    browser()->setVerticalScrollBarPolicy(scrollPolicy(policy));
}

void CWidgetRichEdit::setHorizontalScrollBarPolicy(int policy)
{
    browser()->setHorizontalScrollBarPolicy(scrollPolicy(policy));
}

void CWidgetRichEdit::setFontPointSize(int size)
{
    // Qt needs a size above zero, so other values leave the font as it is.
    if (size <= 0)
        return;
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setFontPointSize(size);
}

void CWidgetRichEdit::setDocumentMargin(double margin)
{
    browser()->document()->setDocumentMargin(margin);
}

void CWidgetRichEdit::setCustomContextMenu(bool on)
{
    QTextBrowser* b = browser();
    b->setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Dropping the connections first keeps a second call with true from reporting each request
    // twice. It removes all receivers of this signal, not just the one made below.
    QObject::disconnect(b, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (on)
        QObject::connect(b, &QWidget::customContextMenuRequested, b,
                         [this, b](const QPoint& local)
                         {
                             // The connection ends with b, its context object. The test covers a
                             // control that has moved on to another widget while the old one still
                             // exists.
                             if (browser() != b)
                                 return;
                             const QPoint global = b->mapToGlobal(local);
                             onContextMenuRequested(CPoint(global.x(), global.y()),
                                                    CPoint(local.x(), local.y()));
                         });
}

void CWidgetRichEdit::clearText()
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->setPlainText(QString());
}

void CWidgetRichEdit::insertTextAtCursor(const CStringUtf8& text)
{
    // No blocker here: the insertion replaces a selection and reports textChanged as typing does,
    // so the length limit applies to it.
    browser()->insertPlainText(toQString(text));
}

int CWidgetRichEdit::tableRowAt(const CPoint& point) const
{
    // The point is in viewport coordinates and is matched to the nearest text position. Outside a
    // table the result is -1.
    const QTextCursor c = browser()->cursorForPosition(QPoint(point.x, point.y));
    if (QTextTable* table = c.currentTable())
        return table->cellAt(c).row();
    return -1;
}

int CWidgetRichEdit::textLength() const
{
    // The length counts UTF-16 units, so a character beyond the basic plane counts as two.
    return browser()->toPlainText().size();
}

CStringUtf8 CWidgetRichEdit::textWithImageNames() const
{
    QTextBrowser* b = browser();
    const QTextCursor c = b->textCursor();
    // A selection limits the result to itself, which is what copying relies on; otherwise the
    // whole document is taken.
    const int from = c.hasSelection() ? c.selectionStart() : 0;
    const int to = c.hasSelection() ? c.selectionEnd() : b->document()->characterCount() - 1;
    return decodeEntities(fromQString(documentText(b->document(), from, to)));
}

CStringUtf8 CWidgetRichEdit::textInRange(int from, int to) const
{
    QTextCursor c(browser()->document());
    const int last = browser()->document()->characterCount() - 1;
    c.setPosition(std::max(0, std::min(from, last)));
    // Keeping the anchor selects the text between the two positions, so from and to may come in
    // either order.
    c.setPosition(std::max(0, std::min(to, last)), QTextCursor::KeepAnchor);
    QString text = c.selectedText();
    // QTextCursor::selectedText separates paragraphs with U+2029 instead of a newline.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return fromQString(text);
}

void CWidgetRichEdit::insertText(int position, const CStringUtf8& text)
{
    QTextBrowser* b = browser();
    // A separate cursor does the edit, so the widget's own selection is not replaced; Qt shifts
    // the visible cursor when it lies behind the inserted text.
    QTextCursor c(b->document());
    c.setPosition(std::max(0, std::min(position, b->document()->characterCount() - 1)));
    const QSignalBlocker blocker(b);
    c.insertText(toQString(text));
}

void CWidgetRichEdit::appendFormattedText(const CStringUtf8& text)
{
    QTextBrowser* b = browser();
    QTextCursor c = b->textCursor();
    // The format is taken before the insertion, while the widget's cursor still shows the style
    // last chosen.
    const QTextCharFormat format = appendedTextFormat(b, documentFont(b, font()));
    c.movePosition(QTextCursor::End);
    const QSignalBlocker blocker(b);
    c.insertText(toQString(text), format);
    // Leaving the widget's cursor at the end drops any selection and lets the next append find its
    // style there.
    b->setTextCursor(c);
}

void CWidgetRichEdit::appendHtml(const CStringUtf8& text)
{
    QTextBrowser* b = browser();
    QTextCursor c = b->textCursor();
    c.movePosition(QTextCursor::End);
    const QSignalBlocker blocker(b);
    // Formatting comes from the HTML here, not from appendedTextFormat.
    c.insertHtml(toQString(text));
    b->setTextCursor(c);
}

void CWidgetRichEdit::clear()
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->clear();
}

void CWidgetRichEdit::insertImage(int position, const CStringUtf8& name)
{
    QTextBrowser* b = browser();
    const QUrl url(toQString(name));
    // An image the document cannot find is looked up in m_namedImages and registered. If it is not
    // there either, nothing is inserted.
    if (!b->document()->resource(QTextDocument::ImageResource, url).isValid())
    {
        auto it = m_namedImages.find(name);
        if (it == m_namedImages.end())
            return;
        b->document()->addResource(QTextDocument::ImageResource, url, it->second.qPixmap());
    }
    QTextCursor c(b->document());
    c.setPosition(std::max(0, std::min(position, b->document()->characterCount() - 1)));
    // The image keeps the text style chosen last, so that text appended after it does too.
    QTextImageFormat image;
    const QTextCharFormat style = appendedTextFormat(b, documentFont(b, font()));
    for (int property : kAppendedTextProperties)
        if (style.hasProperty(property))
            image.setProperty(property, style.property(property));
    image.setName(toQString(name));
    const QSignalBlocker blocker(b);
    c.insertImage(image);
}

void CWidgetRichEdit::appendImage(const CStringUtf8& name)
{
    QTextBrowser* b = browser();
    insertImage(b->document()->characterCount() - 1, name);
    // The cursor is moved behind the new image, where appendTextWithImages picks it up again.
    QTextCursor c = b->textCursor();
    c.movePosition(QTextCursor::End);
    b->setTextCursor(c);
}

bool CWidgetRichEdit::hasSelection() const
{
    return browser()->textCursor().hasSelection();
}

std::pair<int, int> CWidgetRichEdit::selection() const
{
    const QTextCursor c = browser()->textCursor();
    // The pair is start and length, not start and end: a selection from 3 to 8 gives {3, 5},
    // whereas setSelection takes 3 and 8.
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

void CWidgetRichEdit::selectAll()
{
    QTextBrowser* b = browser();
    const QSignalBlocker blocker(b);
    b->selectAll();
}

void CWidgetRichEdit::deselect()
{
    QTextBrowser* b = browser();
    QTextCursor c = b->textCursor();
    // The cursor stays where the moving end of the selection was.
    c.clearSelection();
    const QSignalBlocker blocker(b);
    b->setTextCursor(c);
}

void CWidgetRichEdit::setSelection(int from, int to)
{
    QTextBrowser* b = browser();
    const int last = b->document()->characterCount() - 1;
    QTextCursor c = b->textCursor();
    c.setPosition(std::max(0, std::min(from, last)));
    // The cursor ends up at to and the anchor at from, so a from larger than to selects backwards.
    c.setPosition(std::max(0, std::min(to, last)), QTextCursor::KeepAnchor);
    const QSignalBlocker blocker(b);
    b->setTextCursor(c);
}

bool CWidgetRichEdit::isScrolledToEnd() const
{
    const QScrollBar* bar = browser()->verticalScrollBar();
    // Text that fits without a visible scroll bar gives false, not true.
    return bar && bar->isVisible() && bar->value() >= bar->maximum();
}

void CWidgetRichEdit::saveScrollPosition()
{
    // The values go into members, not into the saved parameter list, so they survive a change of
    // widget.
    QTextBrowser* b = browser();
    m_savedHScroll = b->horizontalScrollBar() ? b->horizontalScrollBar()->value() : 0;
    m_savedVScroll = b->verticalScrollBar() ? b->verticalScrollBar()->value() : 0;
}

void CWidgetRichEdit::restoreScrollPosition()
{
    QTextBrowser* b = browser();
    // A scroll bar clamps the value to its own range, so shorter content ends at the nearest
    // possible place.
    if (b->horizontalScrollBar())
        b->horizontalScrollBar()->setValue(m_savedHScroll);
    if (b->verticalScrollBar())
        b->verticalScrollBar()->setValue(m_savedVScroll);
}

void CWidgetRichEdit::scrollToStart()
{
    QTextBrowser* b = browser();
    if (b->verticalScrollBar())
        b->verticalScrollBar()->setValue(b->verticalScrollBar()->minimum());
    // The text cursor moves along with the view, which also drops a selection.
    QTextCursor c = b->textCursor();
    c.movePosition(QTextCursor::Start);
    b->setTextCursor(c);
}

void CWidgetRichEdit::scrollToEnd()
{
    QTextBrowser* b = browser();
    QScrollBar* bar = b->verticalScrollBar();
    if (bar && bar->isVisible() && bar->maximum() > bar->minimum())
        bar->setValue(bar->maximum());
    // The cursor goes to the end even when there is no bar to move, so later appended text takes
    // its style from there.
    QTextCursor c = b->textCursor();
    c.movePosition(QTextCursor::End);
    b->setTextCursor(c);
}

void CWidgetRichEdit::onTextChanged()
{
    IRichEdit::onTextChanged();
    QTextBrowser* b = browser();
    // A negative limit means that there is none.
    if (!b || m_maxTextLength < 0)
        return;
    const QString text = b->toPlainText();
    if (text.size() <= m_maxTextLength)
        return;
    // The cut is itself a change the listener hears.
    QTextCursor c = b->textCursor();
    // With a limit of 5, "abcdefg" loses positions 5 to 7. Signals stay on, so removing the text
    // enters this method again; that call finds the text within the limit and returns, which ends
    // the recursion.
    c.setPosition(m_maxTextLength);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(m_maxTextLength);
    b->setTextCursor(c);
}

void CWidgetRichEdit::fixTextColor()
{
    QTextBrowser* b = browser();
    if (!b)
        return;
    // Equal text and background colours would make the text unreadable. Only then is the colour
    // replaced, by the first of m_textColors or, if there are none, by the font's colour.
    if (b->textColor() != b->textBackgroundColor())
        return;
    const CColor c = m_textColors.empty() ? font().color() : m_textColors.front();
    const QSignalBlocker blocker(b);
    b->setTextColor(c.toQColor());
}

void CWidgetRichEdit::appendTextWithImages(const CStringUtf8& text, const std::vector<CImagePlace>& places)
{
    QTextBrowser* b = browser();
    const QString q = toQString(text);
    QTextCursor c = b->textCursor();
    // One format is taken up front and used for every piece of text, so images in between do not
    // alter the style.
    const QTextCharFormat format = appendedTextFormat(b, documentFont(b, font()));
    c.movePosition(QTextCursor::End);
    const QSignalBlocker blocker(b);
    int from = 0;
    // Places must be in ascending order without overlap, with positions counted in the QString,
    // not in UTF-8 bytes. For "hi :) there" and a place at 3 with length 2, this inserts "hi ",
    // the image and " there".
    for (const auto& [position, length, name] : places)
    {
        c.insertText(q.mid(from, position - from), format);
        // appendImage works with the widget's cursor, so c is handed over before it and read back
        // after it. Its inner blocker restores the blocked state it found, so signals stay off
        // here.
        b->setTextCursor(c);
        appendImage(name);
        c = b->textCursor();
        from = position + length;
    }
    c.insertText(q.mid(from), format);
    b->setTextCursor(c);
}

void CWidgetRichEdit::getText(CStringUtf8& out) const
{
    const QTextBrowser* b = browser();
    // Without a widget the result is empty; images stay as placeholder characters, unlike in
    // textWithImageNames.
    out = b ? fromQString(b->toPlainText()) : CStringUtf8();
}

void CWidgetRichEdit::setText(const CStringUtf8& text)
{
    QTextBrowser* b = browser();
    if (!b)
        return;
    const QSignalBlocker blocker(b);
    b->setPlainText(toQString(text));
}

void CWidgetRichEdit::setFont(const CFont& f)
{
    QTextBrowser* b = browser();
    // Before a widget exists there is no document to restyle, so only the base class takes the
    // font.
    if (!b)
    {
        CWidgetControl::setFont(f);
        return;
    }
    // selectAll below replaces the selection, so it is kept here and put back at the end, with the
    // cursor at its later end.
    const auto [start, length] = selection();
    {
        // The whole text takes the font, not only what is typed next.
        const QSignalBlocker blocker(b);
        b->selectAll();
        CWidgetControl::setFont(f);
        QTextCursor all(b->document());
        all.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFont(documentFont(b, font()));
        // Merging overwrites only the font properties, so text colours, links and image names
        // remain.
        all.mergeCharFormat(format);
    }
    setSelection(start, start + length);
}

CSavedParams CWidgetRichEdit::saveParams(unsigned style)
{
    const bool had = isWindow();
    bool bold = false, italic = false, underline = false, links = false, readOnly = false;
    int cursor = 0;
    CStringUtf8 text;
    // The values can be read only from an existing widget; on a first creation the defaults above
    // stand.
    if (had)
    {
        bold = fontWeight();
        italic = fontItalic();
        underline = fontUnderline();
        links = openLinks();
        readOnly = isReadOnly();
        cursor = cursorPosition();
        saveScrollPosition();
        text = html();
    }
    CSavedParams saved = CWidgetControl::saveParams(style);
    if (!saved.empty())
    {
        // Each value goes to the front, so the list ends up as text, cursor, read-only, links,
        // underline, italic, bold. postCreateControlAndRestoreParams takes them in that order;
        // change both together.
        saved.emplace_front(bold);
        saved.emplace_front(italic);
        saved.emplace_front(underline);
        saved.emplace_front(links);
        saved.emplace_front(readOnly);
        saved.emplace_front(cursor);
        saved.emplace_front(text);
    }
    return saved;
}

void CWidgetRichEdit::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved)
{
    CStringUtf8 text;
    int cursor = 0;
    bool readOnly = false, links = false, underline = false, italic = false, bold = false;
    if (!saved.empty())
    {
        text = takeFrontSavedParam<CStringUtf8>(saved);
        cursor = takeFrontSavedParam<int>(saved);
        readOnly = takeFrontSavedParam<bool>(saved);
        links = takeFrontSavedParam<bool>(saved);
        underline = takeFrontSavedParam<bool>(saved);
        italic = takeFrontSavedParam<bool>(saved);
        bold = takeFrontSavedParam<bool>(saved);
    }
    // This class's entries must be off the front by now, since the base class reads its own from
    // what is left.
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, saved);
    if (!isWindow())
        return;
    reloadImageResources();
    // The document comes back whole from its HTML, over the plain text the base restored.
    if (!text.empty())
        setHtml(text);
    // The cursor comes after the HTML, which resets it, and before the styles, because moving the
    // cursor replaces the current character format.
    if (cursor != cursorPosition())
        setCursorPosition(cursor);
    if (readOnly != isReadOnly())
        setReadOnly(readOnly);
    if (links != openLinks())
        setOpenLinks(links);
    if (underline != fontUnderline())
        setFontUnderline(underline);
    if (italic != fontItalic())
        setFontItalic(italic);
    if (bold != fontWeight())
        setFontWeight(bold);
    // This comes last, as setting the text and the cursor can scroll the view.
    restoreScrollPosition();
}

bool CWidgetRichEdit::getControlSize(CSize& size)
{
    // Without skin images the control keeps the size it has; otherwise it takes the size of one
    // image cell, scaled when scaling is active.
    if (m_images.isEmpty())
    {
        size = position().size();
        return true;
    }
    size = CSize(m_images.cellWidth(), m_images.cellHeight());
    if (hasActiveScaling())
        size = CSize(scalingContext().scaleX(size.width), scalingContext().scaleY(size.height));
    return true;
}

void CWidgetRichEdit::detachWindow()
{
    // The owner is cleared first, while qWidget() still returns the widget.
    if (auto* b = dynamic_cast<QtCustomRichEdit*>(qWidget()))
        b->setOwner(nullptr);
    CWidgetControl::detachWindow();
}

CStringUtf8 CWidgetRichEdit::buildStyleSheet() const
{
    const CStringUtf8 base = CWidgetControl::buildStyleSheet();
    // The colour counts only when its top byte is not zero: 0x80FF0000 is used, 0x00FF0000 gives a
    // transparent background. Both branches close the brace, so the base text must end inside an
    // open rule.
    if (m_backgroundColor.value > 0xFFFFFFu)
        return base + "background-color: " + CColor::toStyleSheetText(m_backgroundColor) +
               "; border: none; }";
    return base + "background-color: transparent; border: none; }";
}

} // namespace Poker::scl
