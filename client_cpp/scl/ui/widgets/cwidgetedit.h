#pragma once

#include "scl/ui/iedit.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QLineEdit;

namespace Poker::scl
{

// The Qt Widgets edit: a frameless line edit painting its background band, capturing key
// names in hot-key mode.
class CWidgetEdit : public CEditImpl<CWidgetControl>
{
public:
    CWidgetEdit(IEditEvents* events, bool password);
    ~CWidgetEdit() override;

    using IEdit::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& textId,
                const CFont& font, unsigned style, int ctrlId) override;
    lum::base::CStringUtf8 placeholderText() const override;
    void setPlaceholderText(const lum::base::CStringUtf8& text) override;
    int maxLength() const override;
    void setMaxLength(int length) override;
    void appendText(const lum::base::CStringUtf8& text) override;
    void clear() override;
    int selectionStart() const override;
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void applyValidator() override;
    void getText(lum::base::CStringUtf8& out) const override;
    using CWidgetControl::setTextMargins;
    void setTextMargins(const CTextMargins& m) override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QLineEdit* lineEdit() const;
    // One key press in hot-key mode: the field shows the key's name or is emptied.
    void captureHotKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    void applyDisplayText(const lum::base::CStringUtf8& text) override;
};

} // namespace Poker::scl
