#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"
#include "scl/base/sclscaling.h"

#include <QFont>
#include <QStringList>

#include <memory>

namespace Poker::scl
{

// A skin font: family, size in points, styles, quality, colour, shadow and resize
// rules. The Qt font is built on demand and kept until a property it depends on
// changes.
class CFont
{
public:
    // Antialiasing quality codes of the skin.
    enum Quality
    {
        Default = 0,
        Draft = 1,
        Proof = 2,
        NonAntialiased = 3,
        Antialiased = 4,
        ClearType = 5
    };

    CFont();
    CFont(const lum::base::CStringUtf8& family, double size, bool bold, bool italic, bool underline,
          int antialiasing, const CColor& color);
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);
    ~CFont();

    void setQFont(const QFont& f);

    void setFamily(const lum::base::CStringUtf8& family);
    void setSize(double size);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setAntialiasing(int quality);

    void setColor(const CColor& c) { m_color = c; }
    void setShadowBlurRadius(int r) { m_shadowBlurRadius = r; }
    void setShadowColor(const CColor& c) { m_shadowColor = c; }
    void setShadowOffset(const CPoint& p) { m_shadowOffset = p; }
    void setScaling(const CScaling& s);
    void setAltScaling(const CScaling& s) { m_altScaling = s; }

    const lum::base::CStringUtf8& family() const { return m_family; }
    double size() const { return m_size; }
    int pixelSize() const { return pointsToPixels(m_size); }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderline() const { return m_underline; }
    int antialiasing() const { return m_antialiasing; }
    const CColor& color() const { return m_color; }
    int shadowBlurRadius() const { return m_shadowBlurRadius; }
    const CColor& shadowColor() const { return m_shadowColor; }
    const CPoint& shadowOffset() const { return m_shadowOffset; }
    bool hasShadow() const { return m_shadowBlurRadius != 0 || m_shadowOffset != CPoint(); }
    const CScaling& scaling() const { return m_scaling; }
    const CScaling& altScaling() const { return m_altScaling; }

    // The Qt font, built when missing. The reference stays valid until a setter
    // changes the font.
    QFont& qFont();
    const QFont& qFont() const { return const_cast<CFont*>(this)->qFont(); }
    bool hasCachedQFont() const { return m_font != nullptr; }
    void createQFont();

    static int pointsToPixels(double points);
    static double pixelsToPoints(int pixels);

    // The installed families that names resolve against: read from the font database
    // on first use. Tests and embedders may set the list.
    static const QStringList& installedFamilies();
    static void setInstalledFamilies(const QStringList& families);
    static void resetInstalledFamilies();

    // Turns a skin family name into an installed family and a Qt weight (weight
    // starts as `weight`).
    static QString resolveFamily(const QString& name, int& weight);

private:
    void dropQFont() { m_font.reset(); }

    std::unique_ptr<QFont> m_font;
    lum::base::CStringUtf8 m_family;
    double m_size = 10.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_antialiasing = ClearType;
    CColor m_color{0xFF000000u};
    int m_shadowBlurRadius = 0;
    CColor m_shadowColor;
    CPoint m_shadowOffset;
    CScaling m_scaling;
    CScaling m_altScaling;
};

} // namespace Poker::scl
