/*
 * Holds a skin font's properties and turns them into a QFont on demand. A setter for a property
 * the QFont is built from drops the cached object when the value really changes, and the next
 * qFont call rebuilds it through createQFont. That step resolves the family name against a
 * process-wide list of installed families and may change the weight on the way.
 */
#include "scl/base/sclfont.h"

#include "scl/base/sclqstring.h"

#include <QFontDatabase>

#include <algorithm>
#include <optional>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// An empty optional means the list has not been read yet, which differs from a list that was set
// and has no entries.
std::optional<QStringList>& familyList()
{
    static std::optional<QStringList> list;
    return list;
}

// Taking a word out of the middle of a name leaves two spaces, as in "Foo Light Pro"; they become
// one here and the ends are trimmed.
QString tidy(QString s)
{
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s.trimmed();
}

// A space between a non-upper-case letter and a following non-lower-case letter:
// "MyriadPro" becomes "Myriad Pro".
QString splitJoinedWords(const QString& name)
{
    QString out;
    out.reserve(name.size() + 4);
    for (int i = 0; i < name.size(); ++i)
    {
        if (i > 0)
        {
            const QChar a = name[i - 1];
            const QChar b = name[i];
            if (a.isLetter() && b.isLetter() && a == a.toLower() && b == b.toUpper())
                out += QLatin1Char(' ');
        }
        out += name[i];
    }
    return out;
}

bool containsAny(const QString& s, const QStringList& words)
{
    for (const QString& w : words)
    {
        if (s.indexOf(w) >= 0)
            return true;
    }
    return false;
}

void removeAll(QString& s, const QStringList& words)
{
    for (const QString& w : words)
        s.remove(w);
}
} // namespace

CFont::CFont() : m_family("Arial") {}

CFont::CFont(const CStringUtf8& family, double size, bool bold, bool italic, bool underline, int antialiasing,
             const CColor& color)
    : m_family(family), m_size(size), m_bold(bold), m_italic(italic), m_underline(underline),
      m_antialiasing(antialiasing), m_color(color)
{
}

CFont::CFont(const CFont& o)
    : m_family(o.m_family), m_size(o.m_size), m_bold(o.m_bold), m_italic(o.m_italic),
      m_underline(o.m_underline), m_antialiasing(o.m_antialiasing), m_color(o.m_color),
      m_shadowBlurRadius(o.m_shadowBlurRadius), m_shadowColor(o.m_shadowColor),
      m_shadowOffset(o.m_shadowOffset), m_scaling(o.m_scaling)
{
}

CFont& CFont::operator=(const CFont& o)
{
    if (this == &o)
        return *this;
    // The cached QFont was built from the old values. The other font's cache is not shared either;
    // this one builds its own at the next qFont call.
    dropQFont();
    m_family = o.m_family;
    m_size = o.m_size;
    m_bold = o.m_bold;
    m_italic = o.m_italic;
    m_underline = o.m_underline;
    m_antialiasing = o.m_antialiasing;
    m_color = o.m_color;
    m_shadowBlurRadius = o.m_shadowBlurRadius;
    m_shadowColor = o.m_shadowColor;
    m_shadowOffset = o.m_shadowOffset;
    m_scaling = o.m_scaling;
    return *this;
}

CFont::~CFont() = default;

// Adopts a ready QFont as the cache and reads the properties back from it. Colour and shadow have
// no counterpart in a QFont, so they return to their defaults.
void CFont::setQFont(const QFont& f)
{
    m_font = std::make_unique<QFont>(f);
    m_family = fromQString(f.family());
    m_size = f.pixelSize() >= 1 ? f.pixelSize() * 72.0 / 96.0 : f.pointSizeF() - 1.0;
    m_bold = f.weight() > QFont::Medium;
    m_italic = f.style() != QFont::StyleNormal;
    m_underline = f.underline();
    m_antialiasing = ClearType;
    m_color = CColor(0xFF000000u);
    m_shadowBlurRadius = 0;
    m_shadowColor = CColor();
    m_shadowOffset = CPoint();
}

void CFont::setFamily(const CStringUtf8& family)
{
    if (m_family == family)
        return;
    m_family = family;
    dropQFont();
}

void CFont::setSize(double size)
{
    if (m_size == size)
        return;
    m_size = size;
    dropQFont();
}

void CFont::setBold(bool bold)
{
    if (m_bold == bold)
        return;
    m_bold = bold;
    dropQFont();
}

void CFont::setItalic(bool italic)
{
    if (m_italic == italic)
        return;
    m_italic = italic;
    dropQFont();
}

void CFont::setUnderline(bool underline)
{
    if (m_underline == underline)
        return;
    m_underline = underline;
    dropQFont();
}

void CFont::setAntialiasing(int quality)
{
    if (m_antialiasing == quality)
        return;
    m_antialiasing = quality;
    dropQFont();
}

void CFont::setScaling(const CScaling& s)
{
    m_scaling = s;
    m_altScaling = s;
}

QFont& CFont::qFont()
{
    if (!m_font)
        createQFont();
    return *m_font;
}

// The fraction is cut off: 10 points are 13.33 pixels and give 13.
int CFont::pointsToPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0);
}

double CFont::pixelsToPoints(int pixels)
{
    return pixels * 72.0 / 96.0;
}

const QStringList& CFont::installedFamilies()
{
    auto& list = familyList();
    if (!list)
        list = QFontDatabase().families();
    return *list;
}

void CFont::setInstalledFamilies(const QStringList& families)
{
    familyList() = families;
}

void CFont::resetInstalledFamilies()
{
    familyList().reset();
}

// Looks the name up after each reduction and stops at the first installed match, so the weight
// changes only when a weight word had to be removed. With just "Roboto" installed, "RobotoLight"
// is split to "Roboto Light", loses "Light" and returns "Roboto" with weight 25. If nothing
// matches, the fully reduced name is returned and Qt picks a substitute.
QString CFont::resolveFamily(const QString& family, int& weight)
{
    const QStringList& installed = installedFamilies();
    auto found = [&installed](const QString& n) { return installed.contains(n, Qt::CaseSensitive); };

    QString name = family;
    if (found(name))
        return name;

    name = splitJoinedWords(name);
    if (found(name))
        return name;

    if (containsAny(name, {"Italic", "-Ita", "-It"}))
        removeAll(name, {"Italic", "-Ita", "-It"});
    else if (containsAny(name, {"Oblique", "-Obl", "-Ob"}))
        removeAll(name, {"Oblique", "-Obl", "-Ob"});
    else if (containsAny(name, {"Regular", "-Reg"}))
        removeAll(name, {"Regular", "-Reg"});
    name = tidy(name);
    if (found(name))
        return name;

    struct WeightWord
    {
        QStringList words;
        int weight;
    };
    // The first matching entry wins, so longer words must stand before the shorter ones they
    // contain: with "Bold" ahead of "ExtraBold", the name would keep a stray "Extra".
    static const WeightWord weightWords[] = {
        {{"Thin"}, 25},
        {{"ExtraLight", "Extra Light"}, 25},
        {{"Light"}, 25},
        {{"Medium"}, 50},
        {{"DemiBold", "Demi Bold", "Demi"}, 63},
        {{"ExtraBold", "Extra Bold"}, 75},
        {{"Bold"}, 75},
        {{"Black"}, 87},
    };
    for (const auto& w : weightWords)
    {
        if (containsAny(name, w.words))
        {
            removeAll(name, w.words);
            weight = w.weight;
            break;
        }
    }
    name = tidy(name);
    if (found(name))
        return name;

    if (name.indexOf(QLatin1String("Book")) >= 0)
    {
        name.remove(QLatin1String("Book"));
        name = tidy(name);
    }
    return name;
}

void CFont::createQFont()
{
    int weight = m_bold ? QFont::Bold : QFont::Normal;
    const QString family = resolveFamily(toQString(m_family), weight);
    auto font = std::make_unique<QFont>(family, std::max(1, static_cast<int>(m_size)), weight, m_italic);
    // The pixel size replaces the point size given to the constructor, so the result does not
    // depend on the screen's DPI. Both are held at 1 or more because Qt rejects sizes of zero and
    // below.
    font->setPixelSize(std::max(1, pointsToPixels(m_size)));
    if (m_underline)
        font->setUnderline(true);
    font->setStyleStrategy(m_antialiasing == NonAntialiased ? QFont::NoAntialias : QFont::PreferAntialias);
    m_font = std::move(font);
}

} // namespace Poker::scl
