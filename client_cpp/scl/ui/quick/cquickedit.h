#pragma once

#include "scl/ui/iedit.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickEdit;

// The Quick edit over a QML TextField.
class CQuickEdit : public CEditImpl<CQuickControl>
{
public:
    CQuickEdit(IEditEvents* events, bool password);
    ~CQuickEdit() override;

    void setInputMask(const lum::base::CStringUtf8& mask) override;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& textId,
                const CFont& font, unsigned style, int ctrlId) override;
    using IEdit::create;
    lum::base::CStringUtf8 placeholderText() const override;
    void setPlaceholderText(const lum::base::CStringUtf8& text) override;
    int maxLength() const override;
    void setMaxLength(int length) override;
    // Appends without a change notification.
    void appendText(const lum::base::CStringUtf8& text) override;
    void clear() override;
    int selectionStart() const override;
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    void selectAll() override;
    // Clears the selection; the text stays.
    void deselect() override;
    // "validator" and "inputMethodHints" from the validator kind.
    void applyValidator() override;
    void getText(lum::base::CStringUtf8& out) const override;
    void applyStyleSheet() override;

protected:
    void applyDisplayText(const lum::base::CStringUtf8& text) override;
};

} // namespace Poker::scl
