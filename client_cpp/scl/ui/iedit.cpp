#include "scl/ui/iedit.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/quick/cquickedit.h"
#include "scl/ui/widgets/cwidgetedit.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLocale>
#include <QRegExpValidator>

#include <climits>

namespace Poker::scl
{

using lum::base::CStringUtf8;

// Top-level domains of two letters or more: newer ones are longer than four.
const char* const IEdit::kEmailPattern = "\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,}\\b";
const char* const IEdit::kDatePattern = "\\b[0-9]+-[0-9]+-[0-9]+\\b";
const char* const IEdit::kAsciiPattern = "^[a-zA-Z0-9 ~!@#$%^&*()_+|`=\"';%:?*/,.-]*$";
const char* const IEdit::kHotKeyPattern =
    "Right|Left|Up|Down|Del|PgUp|PgDown|Ins|End|Home|[a-zA-Z\\+\\-\\*\\/';\\.,`\\\\=]";

namespace
{

QLocale localeOf(const CStringUtf8& name, QLocale::NumberOptions options)
{
    QLocale locale(name.empty() ? QStringLiteral("en") : toQString(name));
    locale.setNumberOptions(options);
    return locale;
}

} // namespace

IEdit::IEdit(IEditEvents* events, bool password) : m_password(password), m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IEdit::~IEdit() = default;

IEdit* IEdit::createInstance(int subsystem, IEditEvents* events, bool password)
{
    if (subsystem == 0)
        return new CWidgetEdit(events, password);
    if (subsystem == 1)
        return new CQuickEdit(events, password);
    return nullptr;
}

void IEdit::create(IWindow* /*parent*/, const CPosition& pos, const CStringUtf8& /*textId*/,
                   const CFont& font, unsigned /*style*/, int /*ctrlId*/)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    w->setFont(font);
    CTRL(this)->setPosition(pos);
}

void IEdit::create(IWindow* parent, const CPosition& pos, const CStringUtf8& textId, const CFont& font,
                   unsigned style, int ctrlId, const CImage& image)
{
    if (!image.isEmpty())
        m_images.loadImage(image, 1, 1);
    create(parent, pos, textId, font, style, ctrlId);
}

void IEdit::dropValidator()
{
    // The member is cleared before the old object goes.
    std::unique_ptr<QValidator> old = std::move(m_validator);
    m_validator.reset();
    old.reset();
    m_inputMask = CStringUtf8();
}

void IEdit::setInputMask(const CStringUtf8& mask)
{
    dropValidator();
    m_validatorKind = mask.empty() ? NoValidator : InputMask;
    m_inputMask = mask;
    m_validatorLocale = CStringUtf8();
    applyValidator();
}

void IEdit::setDoubleValidator(bool enable, const CStringUtf8& locale, int decimals)
{
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        auto v = std::make_unique<QDoubleValidator>();
        v->setLocale(localeOf(locale, QLocale::RejectGroupSeparator));
        v->setNotation(QDoubleValidator::StandardNotation);
        v->setDecimals(decimals);
        m_validator = std::move(v);
        m_validatorKind = DoubleValidator;
        m_validatorLocale = locale.empty() ? CStringUtf8("en") : locale;
        m_decimals = decimals;
    }
    applyValidator();
}

void IEdit::setIntValidator(bool enable, const CStringUtf8& locale, int bottom, int top)
{
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        auto v = std::make_unique<QIntValidator>();
        v->setLocale(localeOf(locale, QLocale::RejectGroupSeparator));
        if (bottom != INT_MIN)
            v->setBottom(bottom);
        if (top != INT_MAX)
            v->setTop(top);
        m_validator = std::move(v);
        m_validatorKind = IntValidator;
        m_validatorLocale = locale.empty() ? CStringUtf8("en") : locale;
        m_bottom = bottom;
        m_top = top;
    }
    applyValidator();
}

namespace
{

std::unique_ptr<QValidator> regExpValidator(const char* pattern, const CStringUtf8& locale)
{
    auto v = std::make_unique<QRegExpValidator>(QRegExp(QString::fromUtf8(pattern), Qt::CaseSensitive));
    v->setLocale(localeOf(locale, QLocale::OmitGroupSeparator));
    return v;
}

} // namespace

void IEdit::setEmailValidator(bool enable, const CStringUtf8& locale)
{
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        m_validator = regExpValidator(kEmailPattern, locale);
        m_validatorKind = EmailValidator;
        m_validatorLocale = locale.empty() ? CStringUtf8("en") : locale;
    }
    applyValidator();
}

void IEdit::setDateValidator(bool enable, const CStringUtf8& locale)
{
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        m_validator = regExpValidator(kDatePattern, locale);
        m_validatorKind = DateValidator;
        m_validatorLocale = locale.empty() ? CStringUtf8("en") : locale;
    }
    applyValidator();
}

void IEdit::setAsciiValidator(bool enable)
{
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        m_validator = regExpValidator(kAsciiPattern, "en");
        m_validatorKind = AsciiValidator;
        m_validatorLocale = "en";
    }
    applyValidator();
}

void IEdit::setHotKeyValidator(bool enable, int flags)
{
    m_hotKeyCapture = enable;
    m_hotKeyFlags = flags;
    dropValidator();
    m_validatorKind = NoValidator;
    if (enable)
    {
        m_validator = regExpValidator(kHotKeyPattern, "en");
        m_validatorKind = HotKeyValidator;
        m_validatorLocale = "en";
    }
    applyValidator();
}

void IEdit::setBackgroundColor(const CColor& colour)
{
    m_backgroundColor = colour;
    if (WIN(this)->isWindow())
        WIN(this)->applyStyleSheet();
}

CStringUtf8 IEdit::localiseDecimal(const CStringUtf8& text) const
{
    if (m_validatorKind != DoubleValidator || !m_validator)
        return text;
    const QChar point = m_validator->locale().decimalPoint();
    QString q = toQString(text);
    if (point == QLatin1Char('.'))
        q.replace(QLatin1Char(','), QLatin1Char('.'));
    else if (point == QLatin1Char(','))
        q.replace(QLatin1Char('.'), QLatin1Char(','));
    return fromQString(q);
}

void IEdit::fireTextChanged()
{
    m_eventProcessor->editTextChanged(this);
}

void IEdit::fireFocusIn()
{
    m_eventProcessor->editFocusIn(this);
}

void IEdit::fireFocusOut()
{
    m_eventProcessor->editFocusOut(this);
}

} // namespace Poker::scl
