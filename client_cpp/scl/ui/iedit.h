#pragma once

#include "scl/base/sclcolor.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

#include <memory>

class QValidator;

namespace Poker::scl
{

class IEdit;

// Hears text changes made with signals open, and focus changes.
class IEditEvents
{
public:
    virtual ~IEditEvents() = default;
    virtual void editTextChanged(IEdit* /*sender*/) {}
    virtual void editFocusIn(IEdit* /*sender*/) {}
    virtual void editFocusOut(IEdit* /*sender*/) {}
};

// The one-line text field with at most one validator, and a hot-key capture mode that
// turns key presses into key names.
class IEdit : public CControlBitmap
{
public:
    enum EValidatorKind
    {
        NoValidator = 0,
        DoubleValidator,
        IntValidator,
        EmailValidator,
        DateValidator,
        AsciiValidator,
        HotKeyValidator,
        InputMask
    };
    // Hot-key key classes.
    enum EHotKeyClass
    {
        kHotKeyAny = 0x1,
        kHotKeyLetters = 0x2,
        kHotKeyDigits = 0x4,
        kHotKeyArrows = 0x8,
        kHotKeyPlusMinus = 0x10,
        kHotKeyModifiers = 0x20
    };

    static const char* const kEmailPattern;
    static const char* const kDatePattern;
    static const char* const kAsciiPattern;
    static const char* const kHotKeyPattern;

    IEdit(IEditEvents* events, bool password);
    ~IEdit() override;

    virtual void setInputMask(const lum::base::CStringUtf8& mask);
    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& textId,
                        const CFont& font, unsigned style, int ctrlId);
    virtual lum::base::CStringUtf8 placeholderText() const = 0;
    virtual void setPlaceholderText(const lum::base::CStringUtf8& text) = 0;
    virtual int maxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    virtual void appendText(const lum::base::CStringUtf8& text) = 0;
    virtual void clear() = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    virtual void applyValidator() = 0;

    static IEdit* createInstance(int subsystem, IEditEvents* events, bool password = false);

    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& textId,
                const CFont& font, unsigned style, int ctrlId, const CImage& image);
    void setDoubleValidator(bool enable, const lum::base::CStringUtf8& locale, int decimals);
    void setIntValidator(bool enable, const lum::base::CStringUtf8& locale, int bottom, int top);
    void setEmailValidator(bool enable, const lum::base::CStringUtf8& locale);
    void setDateValidator(bool enable, const lum::base::CStringUtf8& locale);
    void setAsciiValidator(bool enable);
    void setHotKeyValidator(bool enable, int flags);
    void setBackgroundColor(const CColor& colour);

    int validatorKind() const { return m_validatorKind; }
    const lum::base::CStringUtf8& validatorLocale() const { return m_validatorLocale; }
    QValidator* validator() const { return m_validator.get(); }
    bool isPassword() const { return m_password; }
    bool hotKeyCapture() const { return m_hotKeyCapture; }
    int hotKeyFlags() const { return m_hotKeyFlags; }
    const CColor& backgroundColor() const { return m_backgroundColor; }
    const lum::base::CStringUtf8& inputMask() const { return m_inputMask; }
    void fireTextChanged();
    void fireFocusIn();
    void fireFocusOut();

protected:
    // Puts the text into the Qt object with its signals blocked.
    virtual void applyDisplayText(const lum::base::CStringUtf8& text) = 0;
    void dropValidator();
    // The text with its decimal separator turned into the validator locale's.
    lum::base::CStringUtf8 localiseDecimal(const lum::base::CStringUtf8& text) const;

    bool m_password = false;
    bool m_hotKeyCapture = false;
    int m_hotKeyFlags = 1;
    CColor m_backgroundColor;
    IEditEvents* m_eventProcessor = nullptr;
    int m_validatorKind = NoValidator;
    lum::base::CStringUtf8 m_validatorLocale;
    int m_decimals = 0;
    int m_bottom = 0;
    int m_top = 0;
    std::unique_ptr<QValidator> m_validator;
    lum::base::CStringUtf8 m_inputMask;
};

// The edit's behaviour over one back end's control class.
template <typename B> class CEditImpl : public IEdit, public B
{
public:
    CEditImpl(IEditEvents* events, bool password) : IEdit(events, password) {}

    void setText(const lum::base::CStringUtf8& text) override
    {
        if (!B::isWindow())
            return;
        applyDisplayText(localiseDecimal(text));
        B::invalidateRect();
        B::recalcPosition();
    }
    CSavedParams saveParams(unsigned style) override
    {
        const bool had = B::isWindow();
        const int max = had ? maxLength() : 32767;
        const int start = had ? selectionStart() : -1;
        const int length = had ? selectionLength() : 0;
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
        {
            saved.emplace_front(max);
            saved.emplace_front(start);
            saved.emplace_front(length);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        int length = 0;
        int start = -1;
        int max = 32767;
        if (!saved.empty())
        {
            length = IControl::takeFrontSavedParam<int>(saved);
            start = IControl::takeFrontSavedParam<int>(saved);
            max = IControl::takeFrontSavedParam<int>(saved);
        }
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (!B::isWindow())
            return;
        // The validator or input mask survives the new Qt object.
        if (m_validator || m_validatorKind == InputMask)
            applyValidator();
        // The maximum length first: setting it re-sets the text and drops the selection.
        if (max != maxLength())
            setMaxLength(max);
        if (start != selectionStart() || length != selectionLength())
            setSelection(start, length);
        static_cast<CControlText*>(this)->setTextMargins(B::textMargins());
    }
    bool getControlSize(CSize& size) override
    {
        if (B::isDefaultDrawing() || m_images.isEmpty())
        {
            size = B::position().size();
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
            size = CSize(B::scalingContext().scaleX(size.width), B::scalingContext().scaleY(size.height));
        return true;
    }
};

} // namespace Poker::scl
