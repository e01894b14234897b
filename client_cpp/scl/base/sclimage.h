#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"

#include <QPixmap>
#include <QRegion>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QSvgRenderer;

namespace Poker::scl
{

struct CImagePart;

// The image type of the control layer: a pixmap or an SVG renderer, with a cut out
// of its file, a display size, brightness, opacity and parts it is composed of.
// Decoded files are shared through process-wide caches. GUI thread only.
class CImage
{
public:
    // Entries a cache may hold; past this it is emptied at the next load.
    static constexpr size_t kCacheLimit = 2048;

    CImage();
    // A transparent canvas of a logical size for the screen's pixel ratio.
    CImage(int width, int height);
    // A canvas of width x height pixels filled with a colour.
    CImage(int width, int height, CColor colour);
    CImage(const CImage& other);
    CImage& operator=(const CImage& other);
    virtual ~CImage();

    void setPixmap(const QPixmap& p);
    void clear();

    bool load(const lum::base::CStringUtf8& fileName, const CPosition& cut = CPosition());
    bool loadFromData(const char* data, unsigned length);
    static CSize imageSize(const lum::base::CStringUtf8& fileName);
    static bool isSvgFile(const lum::base::CStringUtf8& name);
    // The screen's device pixel ratio; true when it is above 1.9.
    static bool isHighDpi(double* ratio = nullptr);
    // Replaces the file name by its @<n>x variant (n down to 2) when such a file
    // exists; returns the factor found, 1 when none.
    static int findHiResVariant(lum::base::CStringUtf8& name, int n);

    // The ratio used for the screen. The application's unless overridden (0 = none).
    static double devicePixelRatio();
    static void setDevicePixelRatioOverride(double ratio);

    void unload();
    void reload();
    bool isEmpty() const { return !m_svgRenderer && m_pixmap.isNull() && !m_unloaded; }
    bool isLoaded() const { return !m_unloaded && (m_svgRenderer || !m_pixmap.isNull()); }
    bool isSvg() const { return m_svgRenderer != nullptr; }
    bool isUnloaded() const { return m_unloaded; }

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    CSize& size() { return m_size; }
    const CSize& size() const { return m_size; }
    CPosition rect() const { return CPosition(0, 0, m_size.width, m_size.height); }
    const CPosition& cut() const { return m_rect; }
    bool isResized() const { return m_size != m_rect.size(); }
    double scaleFactorX() const;
    double scaleFactorY() const;
    void setRect(const CPosition& cut);

    const lum::base::CStringUtf8& fileName() const { return m_fileName; }
    int pixelRatio() const { return m_pixelRatio; }
    uint8_t brightness() const { return m_brightness; }
    uint8_t opacity() const { return m_opacity; }
    const std::vector<CImagePart>& parts() const { return m_parts; }
    bool keepSvgPixmap() const { return m_keepSvgPixmap; }
    const std::shared_ptr<QSvgRenderer>& svgRenderer() const { return m_svgRenderer; }
    // The pixels as they are, without rendering.
    const QPixmap& rawPixmap() const { return m_pixmap; }

    QPixmap& qPixmap();
    const QPixmap& qPixmap() const;
    void renderSvg();
    void setKeepSvgPixmap(bool keep);
    // Encodes the pixels (PNG, else JPEG at quality 75); *out gets a new[] buffer.
    int toBytes(char** out, bool png);

    void scaled(int width, int height, CImage& out);
    void scaledToFit(const CImage& bounds, CImage& out);
    // Copies src into target at a point; (-1, -1) replaces target.
    void drawTo(const CPosition& src, CImage& target, CPoint at = CPoint(0, 0));
    void drawWithBrightness(int x, int y, CImage& target, uint8_t value);
    void drawWithOpacity(int x, int y, CImage& target, uint8_t value);
    void extended(int x, int width, int y, int height, CImage& out);
    void applyMask(CImage& mask, CImage& out);
    void setAlphaMask(const CImage& other);
    QRegion region() const;
    static QRegion regionOfPixmap(const QPixmap& p);
    static CImage tinted(CImage& source, CColor from, CColor to, bool exactOnly);

    void draw(QPainter* painter);
    void draw(QPainter* painter, const CPoint& at);
    void draw(QPainter* painter, const CPosition& dst);
    static void drawSvg(QPainter* painter, const CPoint& at, const CImage& image, const CSize& size);
    static void drawSvgOn(QPaintDevice* device, const CPoint& at, const CImage& image, const CSize& size);
    static void drawPixmapPart(const QPixmap& pixmap, QPainter* painter, const CPosition& src,
                               const CPosition& dst, uint8_t brightness, uint8_t opacity);
    static void drawPixmapPartOn(const QPixmap& pixmap, QPaintDevice* device, const CPosition& src,
                                 const CPosition& dst, uint8_t brightness, uint8_t opacity);

    static void clearCaches();
    static void removeFromCaches(const lum::base::CStringUtf8& prefix);
    static size_t pixmapCacheSize();
    static size_t svgCacheSize();
    static size_t sizeCacheSize();

    static int defaultBaseWidth();
    static int defaultBaseHeight();

private:
    void drawPart(const CPosition& src, int x, int y, CImage& target, uint8_t value, bool isBrightness);
    void composeParts();
    QString renderKey() const;

    QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_svgRenderer;
    lum::base::CStringUtf8 m_fileName;
    int m_pixelRatio = 1;
    CPosition m_rect;
    CSize m_size;
    std::vector<CImagePart> m_parts;
    uint8_t m_brightness = 255;
    uint8_t m_opacity = 255;
    bool m_unloaded = false;
    bool m_keepSvgPixmap = true;
};

// One part of a composed image: a picture placed at a point.
struct CImagePart
{
    CPoint point;
    CImage image;
};

// An image with an offset in its owner's coordinates.
class CImageWithPoint : public CImage, public CPoint
{
public:
    CImageWithPoint() = default;
    CImageWithPoint(int x, int y, int width, int height) : CImage(width, height), CPoint(x, y) {}
    explicit CImageWithPoint(const CPoint& p) : CPoint(p) {}
    CImageWithPoint(const CPoint& p, const CImage& image) : CImage(image), CPoint(p) {}
    CImageWithPoint(const CImageWithPoint&) = default;
    ~CImageWithPoint() override = default;

    CImageWithPoint& operator=(const CImageWithPoint& o) = default;
    CImageWithPoint& operator=(const CImage& image)
    {
        CImage::operator=(image);
        return *this;
    }
    void setPoint(const CPoint& p) { static_cast<CPoint&>(*this) = p; }
    const CPoint& point() const { return *this; }
};

// Characters mapped to pictures; draws a text as a row of them.
class CCharacterImageMap
{
public:
    void setImage(const lum::base::CStringUtf8& character, const CImage& image)
    {
        m_images[character] = image;
    }
    void clear() { m_images.clear(); }
    size_t size() const { return m_images.size(); }
    // The pictures of the text's characters joined left to right, aligned at the
    // top; characters without a picture are skipped.
    CImage renderText(const lum::base::CStringUtf8& text) const;

private:
    std::map<lum::base::CStringUtf8, CImage> m_images;
};

} // namespace Poker::scl
