/*
 * Declares a rich text control that joins two bases: IRichEdit supplies the editing interface, and
 * CWidgetControl supplies the handling of the Qt widget beneath. Callers work through positions,
 * ranges and UTF-8 strings, while Qt types appear in the widget-side hooks and in the two
 * accessors at the end. The class declares no data members of its own, so state lives in the bases
 * or in the text browser. Work on the text needs create to have run first, since that is what
 * brings the browser into being.
 */
#pragma once

#include "scl/ui/irichedit.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

// A forward declaration is enough for the pointer returned below; code that calls into the browser
// must include its Qt header itself.
class QTextBrowser;

namespace Poker::scl
{

// The Qt Widgets rich edit over a text browser: copies images as their names, pastes plain
// text, and leaves Return to the dialog unless it accepts Return.
class CWidgetRichEdit : public IRichEdit, public CWidgetControl
{
public:
    explicit CWidgetRichEdit(IRichEditEvents* events);
    ~CWidgetRichEdit() override;

    using IRichEdit::create;
    // Declaring this override would hide the other create overloads of IRichEdit, so the using
    // line above brings them back.
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId) override;
    void addImage(const lum::base::CStringUtf8& name, const CImage& image) override;
    void alternateRowBackground() override;
    CColor textColor() const override;
    // Hides the inherited overloads in the same way; the using line that follows restores them.
    void setTextColor(const CColor& colour) override;
    using IRichEdit::setTextColor;
    bool fontWeight() const override;
    void setFontWeight(bool bold) override;
    bool fontItalic() const override;
    void setFontItalic(bool on) override;
    bool fontUnderline() const override;
    void setFontUnderline(bool on) override;
    bool isReadOnly() const override;
    void setReadOnly(bool on) override;
    bool openLinks() const override;
    void setOpenLinks(bool on) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    lum::base::CStringUtf8 html() const override;
    void setHtml(const lum::base::CStringUtf8& text) override;
    void reloadImageResources() override;
    void setTextSelectable(bool on) override;
    void setVerticalScrollBarPolicy(int policy) override;
    void setHorizontalScrollBarPolicy(int policy) override;
    void setFontPointSize(int size) override;
    void setDocumentMargin(double margin) override;
    void setCustomContextMenu(bool on) override;
    void clearText() override;
    void insertTextAtCursor(const lum::base::CStringUtf8& text) override;
    int tableRowAt(const CPoint& point) const override;
    int textLength() const override;
    lum::base::CStringUtf8 textWithImageNames() const override;
    lum::base::CStringUtf8 textInRange(int from, int to) const override;
    void insertText(int position, const lum::base::CStringUtf8& text) override;
    void appendFormattedText(const lum::base::CStringUtf8& text) override;
    void appendHtml(const lum::base::CStringUtf8& text) override;
    void clear() override;
    void insertImage(int position, const lum::base::CStringUtf8& name) override;
    void appendImage(const lum::base::CStringUtf8& name) override;
    bool hasSelection() const override;
    std::pair<int, int> selection() const override;
    void selectAll() override;
    void deselect() override;
    void setSelection(int from, int to) override;
    bool isScrolledToEnd() const override;
    // Neither this nor the restore call passes a position, so the control itself has to hold it
    // between the two.
    void saveScrollPosition() override;
    void restoreScrollPosition() override;
    void scrollToStart() override;
    void scrollToEnd() override;
    void onTextChanged() override;
    void fixTextColor() override;
    void appendTextWithImages(const lum::base::CStringUtf8& text,
                              const std::vector<CImagePlace>& places) override;

    void getText(lum::base::CStringUtf8& out) const override;
    void setText(const lum::base::CStringUtf8& text) override;
    void setFont(const CFont& f) override;
    // First half of a pair: the result is handed to postCreateControlAndRestoreParams once the new
    // widget exists.
    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override;
    bool getControlSize(CSize& size) override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    // The returned pointer is tied to the current widget, so fetch it again after the control is
    // re-created.
    QTextBrowser* browser() const;
    // The row backgrounds of the document's blocks, in order (invalid for none).
    std::vector<QColor> rowBackgrounds() const;
};

} // namespace Poker::scl
