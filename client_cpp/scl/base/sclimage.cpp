/*
 * Loads raster and SVG pictures and cuts, scales, dims, fades and layers them. An image records
 * its file name, the cut taken from the file and its logical size, so that unload can drop the
 * pixels and reload or the SVG renderer can make them again. Drawing into an image that has
 * content also stores the drawn image as a part, which is repainted after a rebuild. Pixmaps,
 * renderers and sizes are shared through process-wide caches keyed by file name; rendered SVGs use
 * longer keys that begin with the file name.
 */
#include "scl/base/sclimage.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_imageLogger("SCL.Image");

void logLoadFailure(const char* what, const QString& name)
{
    LUM_LOG_WARN(s_imageLogger, CStringUtf8(what) + " '" + fromQString(name) + "'");
}

// A hit shares the cached object: QPixmap copies on write, but a renderer is one object used by
// many images, so whoever changes it must put it back.
struct CImageCaches
{
    std::unordered_map<std::string, QPixmap> pixmaps;
    std::unordered_map<std::string, std::shared_ptr<QSvgRenderer>> svgs;
    std::unordered_map<std::string, CSize> sizes;
};

void emptyCaches();

CImageCaches& caches()
{
    static CImageCaches c;
    // The initializer runs once, at the first use of the caches, so the clean-up is registered
    // only if the application object exists by then.
    static const bool cleanUpRegistered = []
    {
        // Pixmaps and renderers must not outlive the application object.
        if (QCoreApplication::instance())
            qAddPostRoutine(emptyCaches);
        return true;
    }();
    (void)cleanUpRegistered;
    return c;
}

void emptyCaches()
{
    CImage::clearCaches();
}

std::string keyOf(const QString& name)
{
    const QByteArray b = name.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Each cache is emptied as a whole once it has grown past the limit.
void trimCaches()
{
    // Images that already hold a pixmap or renderer keep it; emptying a cache just means that the
    // next load reads the file again.
    auto& c = caches();
    if (c.pixmaps.size() > CImage::kCacheLimit)
        c.pixmaps.clear();
    if (c.svgs.size() > CImage::kCacheLimit)
        c.svgs.clear();
    if (c.sizes.size() > CImage::kCacheLimit)
        c.sizes.clear();
}

int roundToInt(double v)
{
    return static_cast<int>(std::round(v));
}

// Zero or less means that no override is set and the application's ratio counts.
double s_ratioOverride = 0.0;

constexpr uint8_t kOpaque = 255;

// Lays a translucent dark grey over the target: a brightness of 155 gives the grey an alpha of
// 100, and 255 would add nothing. It changes the painter's clip, pen and brush, so both callers
// wrap it in save and restore.
void darkenOpaquePixels(QPainter* painter, const QRect& target, uint8_t brightness)
{
    const QTransform world = painter->worldTransform();
    // The region is measured from the pixmap's own corner, so the clip is set without the world
    // transform, which is then put back for the rectangle. The clip keeps the grey off transparent
    // pixels.
    painter->resetTransform();
    painter->setClipRegion(CImage::regionOfPixmap(*static_cast<QPixmap*>(painter->device())));
    painter->setWorldTransform(world);
    painter->setPen(Qt::transparent);
    painter->setBrush(QColor(64, 64, 64, 255 - brightness));
    painter->drawRects(&target, 1);
}

// Must hold before darkenOpaquePixels is called, since that casts the paint device to QPixmap.
bool paintsOnPixmap(QPainter* painter)
{
    return painter->device() && painter->device()->devType() == QInternal::Pixmap;
}
} // namespace

CImage::CImage() = default;

// Makes a transparent canvas whose size is in logical units: at a ratio of 2, a 100 by 50 image
// gets 200 by 100 pixels. A width or height of zero or less leaves the pixmap null but is still
// recorded as the size.
CImage::CImage(int width, int height)
{
    const double r = devicePixelRatio();
    if (width > 0 && height > 0)
    {
        m_pixmap = QPixmap(static_cast<int>(width * r), static_cast<int>(height * r));
        m_pixmap.setDevicePixelRatio(r);
        m_pixmap.fill(Qt::transparent);
    }
    m_rect = CPosition(0, 0, width, height);
    m_size = CSize(width, height);
}

// Unlike the transparent canvas, this one has one pixel per unit whatever the screen's ratio.
CImage::CImage(int width, int height, CColor colour)
{
    if (width > 0 && height > 0)
    {
        m_pixmap = QPixmap(width, height);
        m_pixmap.fill(colour.toQColor());
    }
    m_rect = CPosition(0, 0, width, height);
    m_size = CSize(width, height);
}

CImage::CImage(const CImage& other) = default;
CImage& CImage::operator=(const CImage& other) = default;
CImage::~CImage() = default;

// Makes this a plain pixmap image. File name, renderer and parts are dropped, so reload has
// nothing to rebuild from and unload leaves the pixels in place.
void CImage::setPixmap(const QPixmap& p)
{
    m_pixmap = p;
    m_fileName.clear();
    m_pixelRatio = roundToInt(p.devicePixelRatio());
    m_svgRenderer.reset();
    m_parts.clear();
    if (p.isNull())
        m_rect = CPosition();
    else
        m_rect = CPosition(0, 0, static_cast<int>(p.width() / p.devicePixelRatio()),
                           static_cast<int>(p.height() / p.devicePixelRatio()));
    m_size = m_rect.size();
    m_brightness = kOpaque;
    m_opacity = kOpaque;
    m_unloaded = false;
}

void CImage::clear()
{
    // The choice to keep rendered SVG pixels belongs to the holder of the image, not to the
    // picture, and outlives the reset.
    const bool keep = m_keepSvgPixmap;
    *this = CImage();
    m_keepSvgPixmap = keep;
}

double CImage::devicePixelRatio()
{
    if (s_ratioOverride > 0.0)
        return s_ratioOverride;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return app->devicePixelRatio();
    return 1.0;
}

void CImage::setDevicePixelRatioOverride(double ratio)
{
    s_ratioOverride = ratio;
}

bool CImage::isHighDpi(double* ratio)
{
    const double r = devicePixelRatio();
    if (ratio)
        *ratio = r;
    // A ratio such as 1.5 still counts as low DPI. The same limit decides in load and scaled
    // whether high-resolution files and pixmap ratios come into play.
    return r > 1.9;
}

bool CImage::isSvgFile(const CStringUtf8& name)
{
    const QString suffix = QFileInfo(toQString(name)).suffix().toUpper();
    return suffix == QLatin1String("SVG") || suffix == QLatin1String("SVGZ");
}

int CImage::findHiResVariant(CStringUtf8& name, int n)
{
    const QString full = toQString(name);
    // The extension starts at the last "." of the file's own name, not of a folder.
    const int slash = full.lastIndexOf(QLatin1Char('/'));
    const int dot = full.lastIndexOf(QLatin1Char('.'));
    // A missing slash or dot gives -1, so a bare "b.png" has an extension and "a.d/b" has none.
    const bool hasExt = dot > slash;
    const QString stem = hasExt ? full.left(dot) : full;
    const QString ext = hasExt ? full.mid(dot) : QString();
    for (; n > 1; --n)
    {
        const QString candidate = stem + QLatin1Char('@') + QString::number(n) + QLatin1Char('x') + ext;
        if (QFile::exists(candidate))
        {
            name = fromQString(candidate);
            return n;
        }
    }
    return 1;
}

// Replaces this image with the file's picture, or leaves it cleared and returns false. A cut
// without a positive width and height means the whole picture.
bool CImage::load(const CStringUtf8& fileName, const CPosition& cut)
{
    clear();
    trimCaches();
    auto& c = caches();

    const double r = devicePixelRatio();
    int n = roundToInt(r);
    CStringUtf8 openName = fileName;
    if (r > 1.9)
    {
        CStringUtf8 variant = fileName;
        // From here n is the factor of the file that was found, or 1 when the plain file has to
        // serve on a high-DPI screen.
        n = findHiResVariant(variant, n);
        m_pixelRatio = n;
        if (n >= 2)
            openName = variant;
    }
    const QString qName = toQString(openName);
    const std::string key = keyOf(qName);
    const bool validCut = cut.width > 0 && cut.height > 0;

    if (!isSvgFile(openName))
    {
        QPixmap pixmap;
        auto hit = c.pixmaps.find(key);
        if (hit != c.pixmaps.end())
        {
            pixmap = hit->second;
        }
        else
        {
            // Qt chooses the format first. If the file exists but cannot be read that way, three
            // formats are tried by name before it is given up.
            if (!pixmap.load(qName))
            {
                if (!QFile::exists(qName))
                {
                    logLoadFailure("Image file not found:", qName);
                    clear();
                    return false;
                }
                if (!pixmap.load(qName, "JPG") && !pixmap.load(qName, "GIF") && !pixmap.load(qName, "BMP"))
                {
                    logLoadFailure("Image file cannot be decoded:", qName);
                    clear();
                    return false;
                }
            }
            // The ratio of a file name never changes, so the cached copy carries it and
            // images taken from the cache share its pixels.
            if (r > 1.9)
                pixmap.setDevicePixelRatio(m_pixelRatio);
            // The whole picture is cached before the cut is taken, so different cuts of one file
            // share one entry.
            c.pixmaps[key] = pixmap;
            c.sizes[key] = CSize(pixmap.width(), pixmap.height());
        }
        if (r > 1.9)
            pixmap.setDevicePixelRatio(m_pixelRatio);
        // The cut is in logical units and has to be scaled to the pixmap's real pixels.
        if (validCut)
            pixmap = pixmap.copy(cut.scaled(pixmap.devicePixelRatio()).toQRect());
        if (r <= 1.9)
            pixmap.setDevicePixelRatio(1.0);
        m_pixmap = pixmap;
        m_rect = validCut ? cut
                          : CPosition(0, 0, static_cast<int>(pixmap.width() / pixmap.devicePixelRatio()),
                                      static_cast<int>(pixmap.height() / pixmap.devicePixelRatio()));
    }
    else
    {
        auto hit = c.svgs.find(key);
        if (hit != c.svgs.end() && hit->second && hit->second->isValid())
        {
            m_svgRenderer = hit->second;
        }
        else
        {
            // An entry whose renderer is missing or invalid is removed and the file is read again.
            if (hit != c.svgs.end())
                c.svgs.erase(hit);
            auto renderer = std::make_shared<QSvgRenderer>();
            if (!renderer->load(qName) || !renderer->isValid())
            {
                logLoadFailure(QFile::exists(qName) ? "SVG file cannot be read:" : "Image file not found:",
                               qName);
                clear();
                return false;
            }
            m_svgRenderer = renderer;
            c.svgs[key] = renderer;
            const QRect vb = renderer->viewBox();
            c.sizes[key] = CSize(vb.right() - vb.left() + 1, vb.bottom() - vb.top() + 1);
        }
        const QRect vb = m_svgRenderer->viewBox();
        m_rect = validCut ? cut : CPosition(0, 0, vb.right() - vb.left() + 1, vb.bottom() - vb.top() + 1);
    }
    m_size = m_rect.size();
    // The requested name is stored, not that of the high-resolution variant, so a later reload
    // chooses the variant afresh.
    m_fileName = fileName;
    // Otherwise the SVG is rendered when qPixmap first asks for its pixels.
    if (m_svgRenderer && m_keepSvgPixmap)
        renderSvg();
    return true;
}

// Decodes a picture from memory. The image gets no file name, so its raster pixels are not dropped
// by unload and its SVG renderings are not cached.
bool CImage::loadFromData(const char* data, unsigned length)
{
    clear();
    if (!data || length == 0 || length > static_cast<unsigned>(std::numeric_limits<int>::max()))
        return false;
    // Data counts as SVG when it begins with an XML declaration; all other data goes to the pixmap
    // decoder.
    if (length >= 5 && std::memcmp(data, "<?xml", 5) == 0)
    {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (!renderer->load(QByteArray(data, static_cast<int>(length))) || !renderer->isValid())
            return false;
        m_svgRenderer = renderer;
        const QRect vb = renderer->viewBox();
        m_rect = CPosition(0, 0, vb.width(), vb.height());
    }
    else
    {
        QPixmap p;
        if (!p.loadFromData(reinterpret_cast<const uchar*>(data), length))
            return false;
        m_pixmap = p;
        m_rect = CPosition(0, 0, static_cast<int>(p.width() / p.devicePixelRatio()),
                           static_cast<int>(p.height() / p.devicePixelRatio()));
    }
    m_size = m_rect.size();
    return true;
}

// Asks the image readers for the size, which usually avoids decoding the picture, and remembers
// it. A failure returns 0 by 0 and is not cached, so a file that appears later is found.
CSize CImage::imageSize(const CStringUtf8& fileName)
{
    auto& c = caches();
    const QString qName = toQString(fileName);
    const std::string key = keyOf(qName);
    auto hit = c.sizes.find(key);
    if (hit != c.sizes.end())
        return hit->second;
    if (!QFile::exists(qName))
        return CSize(0, 0);

    const bool svg = isSvgFile(fileName);
    const char* const svgFormats[] = {"SVG"};
    const char* const otherFormats[] = {"PNG", "JPG", "GIF", "BMP"};
    const char* const* formats = svg ? svgFormats : otherFormats;
    const size_t count = svg ? 1 : 4;
    CSize found;
    for (size_t i = 0; i < count; ++i)
    {
        QImageReader reader(qName, QByteArray(formats[i]).toLower());
        // Without detection each reader handles just the format it was given, so the list is tried
        // in order.
        reader.setAutoDetectImageFormat(false);
        const QSize s = reader.size();
        if (s.width() >= 1 && s.height() >= 1)
        {
            found = CSize(s.width(), s.height());
            break;
        }
    }
    if (svg && (found.width < 1 || found.height < 1))
    {
        // When the reader gives no size, the SVG's view box supplies it. The renderer is cached
        // because a later load of the same name can use it.
        auto renderer = std::make_shared<QSvgRenderer>();
        if (renderer->load(qName) && renderer->isValid())
        {
            c.svgs[key] = renderer;
            const QRect vb = renderer->viewBox();
            found = CSize(vb.right() - vb.left() + 1, vb.bottom() - vb.top() + 1);
        }
    }
    if (found.width >= 1 && found.height >= 1)
    {
        c.sizes[key] = found;
        return found;
    }
    return CSize(0, 0);
}

// Frees pixels that can be made again. An SVG only loses its pixmap, which the renderer can redraw
// on demand, while a raster image is marked as unloaded and needs reload. Raster pixels without a
// file name stay, since nothing could restore them.
void CImage::unload()
{
    if (m_svgRenderer)
    {
        m_pixmap = QPixmap();
    }
    else if (!m_pixmap.isNull() && !m_unloaded && !m_fileName.empty())
    {
        m_unloaded = true;
        m_pixmap = QPixmap();
    }
    for (auto& part : m_parts)
        part.image.unload();
}

// Repeats on a temporary image the steps that led to the present state: load, cut, scale, dim,
// fade. If the file cannot be loaded, this image stays unloaded with its settings intact.
void CImage::reload()
{
    if (!m_unloaded)
    {
        // The image itself may hold its pixels while some of its parts do not.
        for (auto& part : m_parts)
        {
            if (!part.image.isSvg() && part.image.isUnloaded())
                part.image.reload();
        }
        return;
    }
    if (m_fileName.empty())
        return;
    CImage tmp;
    if (!tmp.load(m_fileName, CPosition()))
        return;
    if (tmp.m_rect != m_rect)
    {
        CImage cutImage;
        tmp.drawTo(m_rect, cutImage);
        tmp = cutImage;
    }
    if (m_size != m_rect.size())
    {
        CImage scaledImage;
        tmp.scaled(m_size.width, m_size.height, scaledImage);
        tmp = scaledImage;
    }
    if (m_brightness != kOpaque)
    {
        CImage dimmed;
        tmp.drawWithBrightness(0, 0, dimmed, m_brightness);
        tmp = dimmed;
    }
    if (m_opacity != kOpaque)
    {
        CImage faded;
        tmp.drawWithOpacity(0, 0, faded, m_opacity);
        tmp = faded;
    }
    if (tmp.isSvg())
        tmp.renderSvg();
    // Only the pixels are taken over. Cut, size, brightness and opacity already describe them and
    // stay as they are.
    m_pixmap = tmp.m_pixmap;
    m_unloaded = false;
    composeParts();
}

// Compares the logical size with the cut it came from: a cut 100 wide shown 200 wide gives 2. An
// empty cut gives 1 and avoids a division by zero.
double CImage::scaleFactorX() const
{
    if (m_rect.width <= 0 || m_size == m_rect.size())
        return 1.0;
    return double(m_size.width) / m_rect.width;
}

double CImage::scaleFactorY() const
{
    if (m_rect.height <= 0 || m_size == m_rect.size())
        return 1.0;
    return double(m_size.height) / m_rect.height;
}

// Chooses another cut of the same file. Earlier scaling is lost, because the size becomes that of
// the cut. Images without a file name ignore the call.
void CImage::setRect(const CPosition& cut)
{
    if (cut == m_rect || cut.isEmpty() || m_fileName.empty())
        return;
    m_rect = cut;
    m_size = cut.size();
    if (isEmpty() || m_unloaded)
        return;
    if (!m_parts.empty())
    {
        // The parts are painted into the pixels, so the picture has to be built again from the
        // file and the parts laid over the new cut.
        unload();
        reload();
        if (m_svgRenderer && m_pixmap.isNull() && m_keepSvgPixmap)
            renderSvg();
    }
    else if (!m_svgRenderer)
    {
        m_pixmap = m_pixmap.copy(cut.scaled(m_pixmap.devicePixelRatio()).toQRect());
    }
    else if (!m_pixmap.isNull())
    {
        renderSvg();
    }
}

// Renders an SVG the first time its pixels are wanted. An unloaded raster image is not reloaded
// here and yields a null pixmap.
QPixmap& CImage::qPixmap()
{
    if (m_svgRenderer && m_pixmap.isNull())
        renderSvg();
    return m_pixmap;
}

const QPixmap& CImage::qPixmap() const
{
    return const_cast<CImage*>(this)->qPixmap();
}

// Holds what decides the look of a plain rendering: file, cut, size and ratios. Since the file
// name comes first, removeFromCaches finds these entries by the same prefix.
QString CImage::renderKey() const
{
    return toQString(m_fileName) + QStringLiteral(" (%1,%2 %3x%4) (%5x%6) %7 %8")
                                       .arg(m_rect.left())
                                       .arg(m_rect.top())
                                       .arg(m_rect.width)
                                       .arg(m_rect.height)
                                       .arg(m_size.width)
                                       .arg(m_size.height)
                                       .arg(m_pixelRatio)
                                       .arg(devicePixelRatio());
}

// Fills m_pixmap from the renderer, or from the cache if the same rendering was made before.
// Images with parts, dimming or fading bypass the cache because the key does not tell them apart.
void CImage::renderSvg()
{
    if (!m_svgRenderer)
        return;
    // Images built from data have no file name to tell them apart in the cache.
    const bool cacheable =
        m_parts.empty() && m_brightness == kOpaque && m_opacity == kOpaque && !m_fileName.empty();
    std::string key;
    if (cacheable)
    {
        key = keyOf(renderKey());
        auto& pixmaps = caches().pixmaps;
        auto hit = pixmaps.find(key);
        if (hit != pixmaps.end())
        {
            m_pixmap = hit->second;
            return;
        }
    }
    // A width or height of zero or less gives no canvas, and the result is a null pixmap.
    CImage canvas(m_size.width, m_size.height);
    if (canvas.m_pixmap.isNull())
    {
        m_pixmap = QPixmap();
        return;
    }
    {
        QPainter painter(&canvas.m_pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        drawSvg(&painter, CPoint(0, 0), *this, m_size);
    }
    m_pixmap = canvas.m_pixmap;
    composeParts();
    if (cacheable)
        caches().pixmaps[key] = m_pixmap;
}

// With keep on, the rendered pixels are made at once and held. Turning it off drops them, and
// qPixmap renders them again when they are needed.
void CImage::setKeepSvgPixmap(bool keep)
{
    if (keep == m_keepSvgPixmap)
        return;
    m_keepSvgPixmap = keep;
    if (!m_svgRenderer)
        return;
    if (keep && m_pixmap.isNull())
        renderSvg();
    else if (!keep)
        m_pixmap = QPixmap();
}

// Encodes the pixels as PNG, or as JPEG at quality 75, and returns the byte count, or 0 on failure
// with the output pointer untouched. The array comes from new[] and belongs to the caller, who
// must release it with delete[]. A null output pointer asks for the count alone.
int CImage::toBytes(char** out, bool png)
{
    if (isEmpty() || m_unloaded)
        return 0;
    const QPixmap& p = qPixmap();
    if (p.isNull())
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!p.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 75) || bytes.isEmpty())
        return 0;
    if (out)
    {
        *out = new char[static_cast<size_t>(bytes.size())];
        std::memcpy(*out, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return bytes.size();
}

// Gives a copy of another logical size. The cut and the file name stay the same, so the copy can
// be unloaded and rebuilt like its source.
void CImage::scaled(int width, int height, CImage& out)
{
    // The pixels of the output are dropped before the source is read, so scaling in place needs a
    // separate result.
    if (&out == this)
    {
        CImage result;
        scaled(width, height, result);
        out = result;
        return;
    }
    out = *this;
    if (CSize(width, height) == m_size)
        return;
    out.m_pixmap = QPixmap();
    out.m_size = CSize(width, height);

    if (!m_parts.empty() && !out.m_parts.empty() && m_size.width != 0 && m_size.height != 0)
    {
        const double fx = double(width) / m_size.width;
        const double fy = double(height) / m_size.height;
        for (auto& part : out.m_parts)
        {
            // Parts keep their relative place: when the image doubles in size, a part at 10,5
            // moves to 20,10 and doubles too.
            part.point = CPoint(static_cast<int>(part.point.x * fx), static_cast<int>(part.point.y * fy));
            CImage s;
            part.image.scaled(static_cast<int>(part.image.width() * fx),
                              static_cast<int>(part.image.height() * fy), s);
            part.image = s;
        }
    }

    if (m_svgRenderer)
    {
        if (out.m_keepSvgPixmap && out.m_pixmap.isNull())
            out.renderSvg();
        return;
    }
    // For an unloaded image the new size is all that is recorded; reload makes the pixels later.
    if (isEmpty() || m_unloaded || width <= 0 || height <= 0)
        return;
    const double r = devicePixelRatio();
    // Whether the new pixels still lack this image's brightness and opacity.
    bool freshPixels = false;
    bool done = false;

    if (r <= 1.9 && !m_fileName.empty() && m_size.width > 0 && m_size.height > 0)
    {
        // With both ratios at 1, enlarging 100 by 100 to 200 by 200 gives 2, which is above 1.5,
        // so the "@2x" file is looked for. The smaller of the two directions decides.
        const double f =
            std::min(width * r / (m_pixelRatio * m_size.width), height * r / (m_pixelRatio * m_size.height));
        if (f > 1.5)
        {
            CStringUtf8 variant = m_fileName;
            const int n = findHiResVariant(variant, roundToInt(f));
            if (n >= 2)
            {
                CImage hiRes;
                hiRes.m_fileName = variant;
                hiRes.m_rect = m_rect.scaled(n);
                hiRes.m_size = hiRes.m_rect.size();
                // The image is only described so far. Marking it as unloaded makes reload read the
                // variant and take the enlarged cut from it.
                hiRes.m_unloaded = true;
                hiRes.reload();
                if (!hiRes.m_pixmap.isNull())
                {
                    out.m_pixmap =
                        hiRes.m_pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    freshPixels = true;
                    done = true;
                }
            }
        }
    }

    if (!done)
    {
        QPixmap source = m_pixmap;
        // The present pixels were scaled before, and scaling them again would lose more detail, so
        // the cut is taken afresh from the file when it can be loaded.
        if (m_rect.size() != m_size && !m_fileName.empty())
        {
            CImage whole;
            if (whole.load(m_fileName, CPosition()) && !whole.m_pixmap.isNull())
            {
                source = whole.m_pixmap.copy(m_rect.scaled(whole.m_pixmap.devicePixelRatio()).toQRect());
                freshPixels = true;
            }
        }
        double f = r;
        // A large picture is not blown up beyond what its source holds: at a screen ratio of 2, a
        // 400 by 400 result from a source of ratio 1 gets 400 by 400 pixels instead of 800 by 800.
        if (width >= 320 && height >= 320 && r >= 1.9)
            f = std::min(r, source.devicePixelRatio());
        out.m_pixmap = source.scaled(static_cast<int>(width * f), static_cast<int>(height * f),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.m_pixmap.setDevicePixelRatio(f);
    }

    // Pixels taken from this image already carry its brightness and opacity.
    if (freshPixels && m_brightness != kOpaque)
    {
        CImage dimmed;
        out.drawWithBrightness(0, 0, dimmed, m_brightness);
        out = dimmed;
    }
    if (freshPixels && m_opacity != kOpaque)
    {
        CImage faded;
        out.drawWithOpacity(0, 0, faded, m_opacity);
        out = faded;
    }
    out.composeParts();
}

// Fits the longer side and keeps the proportions: a 100 by 200 image in bounds of 50 by 50 is
// scaled by 0.25 to 25 by 50. A square image goes by its width.
void CImage::scaledToFit(const CImage& bounds, CImage& out)
{
    if (width() <= 0 || height() <= 0)
    {
        out = *this;
        return;
    }
    const float factor = width() < height() ? float(bounds.height()) / float(height())
                                            : float(bounds.width()) / float(width());
    scaled(static_cast<int>(width() * factor), static_cast<int>(height() * factor), out);
}

// Common worker of the drawing methods. It records the drawn image in the target, so that the
// target can be rebuilt later, and also paints the pixels if the target has any. A target with
// content, or a positive offset, gets a new part; otherwise the target itself becomes a copy of
// this image.
void CImage::drawPart(const CPosition& src, int x, int y, CImage& target, uint8_t value, bool isBrightness)
{
    if (isEmpty())
        return;
    const int w = src.width + std::min(x, 0);
    const int h = src.height + std::min(y, 0);
    if (w <= 0 || h <= 0)
        return;
    const int px = std::max(x, 0);
    const int py = std::max(y, 0);

    CImage* receiver = nullptr;
    const bool targetHasContent = target.m_svgRenderer || !target.m_pixmap.isNull() || target.m_unloaded;
    if (targetHasContent || x > 0 || y > 0)
    {
        if (!targetHasContent)
            target = CImage(w, h);
        // The part is a copy, so later changes to this image do not reach the target.
        target.m_parts.push_back(CImagePart{CPoint(px, py), *this});
        receiver = &target.m_parts.back().image;
    }
    else
    {
        target = *this;
        receiver = &target;
        if (!m_unloaded && !(target.m_svgRenderer && !target.m_keepSvgPixmap))
            target.m_pixmap = CImage(w, h).m_pixmap;
    }

    if (isBrightness)
        receiver->m_brightness = value;
    else
        receiver->m_opacity = value;
    // The source rectangle is in units of the shown size and the cut in units of the file. For a
    // cut 100 wide shown 200 wide, a source x of 50 moves the cut by 25.
    const double fx = m_size.width != 0 ? double(m_rect.width) / m_size.width : 1.0;
    const double fy = m_size.height != 0 ? double(m_rect.height) / m_size.height : 1.0;
    receiver->m_rect.x += static_cast<int>(src.x * fx);
    receiver->m_rect.width = static_cast<int>(src.width * fx);
    receiver->m_rect.y += static_cast<int>(src.y * fy);
    receiver->m_rect.height = static_cast<int>(src.height * fy);
    receiver->m_size = CSize(w, h);

    // An SVG target that does not keep its pixels renders them with its parts at the next qPixmap
    // call, so nothing is painted now.
    if (target.m_svgRenderer && !target.m_keepSvgPixmap)
        target.m_pixmap = QPixmap();

    if (!m_unloaded && !target.m_pixmap.isNull())
    {
        const QPixmap& pixels = qPixmap();
        if (!pixels.isNull())
        {
            QPainter painter(&target.m_pixmap);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            drawPixmapPart(pixels, &painter, src, CPosition(px, py, w, h), isBrightness ? value : kOpaque,
                           isBrightness ? kOpaque : value);
        }
    }

    // `receiver` may point into target's parts, still valid here.
    if (receiver->m_svgRenderer && !receiver->m_keepSvgPixmap)
        receiver->m_pixmap = QPixmap();
}

void CImage::drawTo(const CPosition& src, CImage& target, CPoint at)
{
    // Source and target must be separate objects, since the target is cleared or altered while the
    // source is still being read.
    if (&target == this)
    {
        CImage self(*this);
        self.drawTo(src, target, at);
        return;
    }
    if (isEmpty() || src.isEmpty())
        return;
    // The point -1,-1 asks for the target to be replaced instead of drawn over.
    if (at == CPoint(-1, -1))
    {
        target.clear();
        at = CPoint(0, 0);
    }
    const bool targetEmpty = !target.m_svgRenderer && target.m_pixmap.isNull() && !target.m_unloaded;
    // Drawing the whole image into an empty target is a plain copy, which keeps file name,
    // renderer and parts.
    if (src.left() == 0 && src.top() == 0 && src.size() == m_size && targetEmpty && at == CPoint(0, 0))
    {
        target = *this;
        return;
    }
    drawPart(src, at.x, at.y, target, kOpaque, false);
}

void CImage::drawWithBrightness(int x, int y, CImage& target, uint8_t value)
{
    if (&target == this)
    {
        CImage self(*this);
        self.drawWithBrightness(x, y, target, value);
        return;
    }
    drawPart(rect(), x, y, target, value, true);
}

void CImage::drawWithOpacity(int x, int y, CImage& target, uint8_t value)
{
    if (&target == this)
    {
        CImage self(*this);
        self.drawWithOpacity(x, y, target, value);
        return;
    }
    drawPart(rect(), x, y, target, value, false);
}

// Puts the image at x, y on a transparent canvas of the given size. The result is flat pixels
// without file name or parts. An unloaded image is restored in a copy, so this one stays unloaded.
void CImage::extended(int x, int width, int y, int height, CImage& out)
{
    CImage canvas(width, height);
    QPixmap pixels;
    if (m_unloaded)
    {
        CImage copy(*this);
        copy.reload();
        if (!copy.m_unloaded)
            pixels = copy.m_pixmap;
    }
    else
    {
        pixels = qPixmap();
    }
    if (!pixels.isNull() && !canvas.m_pixmap.isNull())
    {
        QPainter painter(&canvas.m_pixmap);
        painter.drawPixmap(x, y, pixels);
    }
    out = canvas;
}

// Gives a copy in the mask's size whose alpha is multiplied by the mask's alpha, with this image
// left as it is. If either side has no pixels, the result is cleared.
void CImage::applyMask(CImage& mask, CImage& out)
{
    const QPixmap& maskPixels = mask.qPixmap();
    CImage source(*this);
    if (source.m_unloaded)
        source.reload();
    if (source.size() != mask.size())
    {
        CImage resized;
        source.scaled(mask.width(), mask.height(), resized);
        source = resized;
    }
    const QPixmap& pixels = source.qPixmap();
    if (pixels.isNull() || maskPixels.isNull())
    {
        out.clear();
        return;
    }
    QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        // DestinationIn uses the alpha of the mask and ignores its colours.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawPixmap(QRect(0, 0, mask.width(), mask.height()), maskPixels);
    }
    out.setPixmap(QPixmap::fromImage(image));
}

void CImage::setAlphaMask(const CImage& other)
{
    if (isEmpty() || other.isEmpty() || other.m_unloaded)
        return;
    if (m_unloaded)
        reload();
    if (m_pixmap.isNull() && m_svgRenderer)
        renderSvg();
    if (m_pixmap.isNull())
        return;
    CImage maskImage(other);
    if (maskImage.size() != m_size)
    {
        CImage resized;
        maskImage.scaled(m_size.width, m_size.height, resized);
        maskImage = resized;
    }
    const QPixmap& maskPixels = maskImage.qPixmap();
    if (maskPixels.isNull())
        return;
    QImage alpha = maskPixels.toImage();
    // Equal logical sizes can still differ in pixels when the ratios differ, and setMask needs a
    // mask of exactly the pixmap's size.
    if (alpha.size() != m_pixmap.size())
        alpha = alpha.scaled(m_pixmap.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The mask has one bit per pixel, so a pixel is either kept or hidden, with no partial
    // transparency added.
    m_pixmap.setMask(QBitmap::fromImage(alpha.createAlphaMask()));
}

QRegion CImage::region() const
{
    if (isEmpty() || m_unloaded)
        return QRegion();
    return regionOfPixmap(qPixmap());
}

QRegion CImage::regionOfPixmap(const QPixmap& p)
{
    if (p.isNull())
        return QRegion();
    QPixmap logical = p;
    // The region is in logical units: a pixmap 200 pixels wide at a ratio of 2 gives a region 100
    // wide.
    if (p.devicePixelRatio() > 1.0)
    {
        logical = p.scaled(static_cast<int>(p.width() / p.devicePixelRatio()),
                           static_cast<int>(p.height() / p.devicePixelRatio()), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
        logical.setDevicePixelRatio(1.0);
    }
    const QImage image = logical.toImage();
    // A picture without an alpha channel is opaque everywhere.
    if (!image.hasAlphaChannel())
        return QRegion(0, 0, image.width(), image.height());
    return QRegion(QBitmap::fromImage(image.createAlphaMask()));
}

// Recolours pixels of one colour, and unless exactOnly is set also lighter and darker shades of
// it, while keeping their alpha. An unloaded source is reloaded as a side effect. If no pixel
// changes, a copy of the source is returned with its file name and parts.
CImage CImage::tinted(CImage& source, CColor from, CColor to, bool exactOnly)
{
    CImage result;
    if (source.isEmpty())
        return result;
    if (source.m_unloaded)
        source.reload();
    const QPixmap& pixels = source.qPixmap();
    if (pixels.isNull())
        return source;
    QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32);

    // Stands in for a zero channel so that the divisions below are defined.
    constexpr double kTiny = 0.000001;
    auto norm = [](int c) { return c == 0 ? kTiny : c / 255.0; };
    const int fr = from.red(), fg = from.green(), fb = from.blue();
    const double nfr = norm(fr), nfg = norm(fg), nfb = norm(fb);
    bool changed = false;

    for (int yy = 0; yy < image.height(); ++yy)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(yy));
        for (int xx = 0; xx < image.width(); ++xx)
        {
            const QRgb px = line[xx];
            const int r = qRed(px), g = qGreen(px), b = qBlue(px), a = qAlpha(px);
            QRgb out = px;
            if (r == fr && g == fg && b == fb)
            {
                out = qRgba(to.red(), to.green(), to.blue(), a);
            }
            else if (!exactOnly)
            {
                double d = 1.0;
                // The first non-zero channel of the old colour gives the shade: red 150 against
                // 100 makes d about 1.5. For black, d stays 1. Shades outside 0.5 to 2 are left
                // alone.
                if (fr != 0)
                    d = norm(r) / nfr;
                else if (fg != 0)
                    d = norm(g) / nfg;
                else if (fb != 0)
                    d = norm(b) / nfb;
                if (d >= 0.5 && d <= 2.0)
                {
                    auto adjusted = [d](int c)
                    {
                        const double v = d != 1.0 ? c / d : double(c);
                        return v == 0.0 ? kTiny : v;
                    };
                    // With the shade divided out, each channel of the old colour must be less than
                    // 1.2 times the pixel's: 120 against 110 gives 1.09 and passes.
                    if (nfr / adjusted(r) < 1.2 && nfg / adjusted(g) < 1.2 && nfb / adjusted(b) < 1.2)
                    {
                        auto channel = [d](int c)
                        {
                            // The new colour takes on the same shade, capped at 255: a channel of
                            // 200 with d = 1.5 ends at 255.
                            const double v = d != 1.0 ? c * d : double(c);
                            return std::min(255, static_cast<int>(std::round(v)));
                        };
                        out = qRgba(channel(to.red()), channel(to.green()), channel(to.blue()), a);
                    }
                }
            }
            if (out != px)
            {
                line[xx] = out;
                changed = true;
            }
        }
    }
    if (!changed)
        return source;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

void CImage::draw(QPainter* painter)
{
    draw(painter, CPosition(0, 0, m_size.width, m_size.height));
}

void CImage::draw(QPainter* painter, const CPoint& at)
{
    draw(painter, CPosition(at.x, at.y, m_size.width, m_size.height));
}

// Draws the image stretched to the destination; a width or height of zero or less means its own
// size. Unloaded pixels are reloaded in place first.
void CImage::draw(QPainter* painter, const CPosition& dst)
{
    if (!painter)
        return;
    painter->save();
    if (m_svgRenderer)
    {
        drawSvg(painter, dst.topLeft(), *this, dst.size());
    }
    else
    {
        if (m_unloaded)
            reload();
        if (!m_pixmap.isNull())
        {
            const CPosition target = (dst.width <= 0 || dst.height <= 0)
                                         ? CPosition(dst.left(), dst.top(), m_size.width, m_size.height)
                                         : CPosition(dst.left(), dst.top(), dst.width, dst.height);
            drawPixmapPart(m_pixmap, painter, CPosition(), target, m_brightness, m_opacity);
        }
    }
    // A part stands where it stands in the image: moved and stretched with it.
    const double fx = dst.width > 0 && m_size.width > 0 ? double(dst.width) / m_size.width : 1.0;
    const double fy = dst.height > 0 && m_size.height > 0 ? double(dst.height) / m_size.height : 1.0;
    for (auto& part : m_parts)
    {
        CImage& img = part.image;
        // An image 100 wide drawn 200 wide puts a part from x = 10 at 20 and doubles its width.
        const CPosition placed(dst.left() + qRound(part.point.x * fx), dst.top() + qRound(part.point.y * fy),
                               qRound(img.width() * fx), qRound(img.height() * fy));
        if (img.m_svgRenderer)
        {
            drawSvg(painter, placed.topLeft(), img, placed.size());
            continue;
        }
        if (img.m_unloaded)
            img.reload();
        if (!img.m_pixmap.isNull())
            drawPixmapPart(img.m_pixmap, painter, CPosition(), placed, img.m_brightness, img.m_opacity);
    }
    painter->restore();
}

void CImage::drawSvg(QPainter* painter, const CPoint& at, const CImage& image, const CSize& size)
{
    if (!painter || !image.m_svgRenderer)
        return;
    painter->save();
    if (image.m_opacity != kOpaque)
        painter->setOpacity(image.m_opacity / 255.0);
    QRect target(at.x, at.y, size.width, size.height);
    if (size.width <= 0 || size.height <= 0)
        target = QRect(at.x, at.y, image.width(), image.height());
    // SVG shapes may reach beyond the view box, and the clip keeps them inside the target.
    painter->setClipRect(target, Qt::ReplaceClip);

    QSvgRenderer& renderer = *image.m_svgRenderer;
    const QRect cut = image.m_rect.toQRect();
    const QRectF oldViewBox = renderer.viewBoxF();
    // The renderer is shared through the cache, so the view box is set to this image's cut for one
    // rendering and then put back; other images would otherwise show the wrong cut.
    const bool recut = !cut.isEmpty() && renderer.viewBox() != cut;
    if (recut)
        renderer.setViewBox(cut);
    renderer.render(painter, QRectF(target));
    if (recut)
        renderer.setViewBox(oldViewBox);

    // Dimming reads the alpha of the device's pixels, so it is left out on devices that are not
    // pixmaps.
    if (image.m_brightness != kOpaque && paintsOnPixmap(painter))
        darkenOpaquePixels(painter, target, image.m_brightness);
    painter->restore();
}

void CImage::drawSvgOn(QPaintDevice* device, const CPoint& at, const CImage& image, const CSize& size)
{
    // The device must not have another active painter, as Qt allows one at a time.
    QPainter painter(device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    drawSvg(&painter, at, image, size);
}

void CImage::drawPixmapPart(const QPixmap& pixmap, QPainter* painter, const CPosition& src,
                            const CPosition& dst, uint8_t brightness, uint8_t opacity)
{
    if (!painter || pixmap.isNull())
        return;
    painter->save();
    if (opacity != kOpaque)
        painter->setOpacity(opacity / 255.0);
    // The source comes in logical units and is scaled to pixels. A width or height of 0 stands for
    // the pixmap's full extent, which is how draw and composeParts ask for the whole picture.
    CPosition source = src.scaled(pixmap.devicePixelRatio());
    if (source.width == 0)
        source.width = pixmap.width();
    if (source.height == 0)
        source.height = pixmap.height();
    const QRect target = dst.toQRect();
    painter->drawPixmap(target, pixmap, source.toQRect());
    if (brightness != kOpaque && paintsOnPixmap(painter))
        darkenOpaquePixels(painter, target, brightness);
    painter->restore();
}

void CImage::drawPixmapPartOn(const QPixmap& pixmap, QPaintDevice* device, const CPosition& src,
                              const CPosition& dst, uint8_t brightness, uint8_t opacity)
{
    QPainter painter(device);
    drawPixmapPart(pixmap, &painter, src, dst, brightness, opacity);
}

// Paints the parts over freshly made pixels, in the order they were added, so later ones lie on
// top. Without a pixmap there is nothing to paint on, and the parts wait for the next rebuild.
void CImage::composeParts()
{
    if (m_parts.empty() || m_pixmap.isNull())
        return;
    QPainter painter(&m_pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (auto& part : m_parts)
    {
        CImage& img = part.image;
        if (img.m_svgRenderer)
        {
            drawSvg(&painter, part.point, img, img.size());
            continue;
        }
        if (img.m_unloaded)
            img.reload();
        if (!img.m_pixmap.isNull())
            drawPixmapPart(img.m_pixmap, &painter, CPosition(),
                           CPosition(part.point.x, part.point.y, img.width(), img.height()), img.m_brightness,
                           img.m_opacity);
    }
}

void CImage::clearCaches()
{
    auto& c = caches();
    c.pixmaps.clear();
    c.svgs.clear();
    c.sizes.clear();
}

// Drops entries whose key begins with the prefix, such as all files of a folder and the renderings
// of their SVGs. An empty prefix matches everything.
void CImage::removeFromCaches(const CStringUtf8& prefix)
{
    const std::string p(prefix.c_str(), prefix.size());
    auto startsWith = [&p](const std::string& name) { return name.compare(0, p.size(), p) == 0; };
    auto& c = caches();
    for (auto it = c.pixmaps.begin(); it != c.pixmaps.end();)
        it = startsWith(it->first) ? c.pixmaps.erase(it) : std::next(it);
    for (auto it = c.svgs.begin(); it != c.svgs.end();)
        it = startsWith(it->first) ? c.svgs.erase(it) : std::next(it);
    for (auto it = c.sizes.begin(); it != c.sizes.end();)
        it = startsWith(it->first) ? c.sizes.erase(it) : std::next(it);
}

// Counts rendered SVGs as well as raster files, since both live in this cache.
size_t CImage::pixmapCacheSize()
{
    return caches().pixmaps.size();
}

size_t CImage::svgCacheSize()
{
    return caches().svgs.size();
}

size_t CImage::sizeCacheSize()
{
    return caches().sizes.size();
}

// Gives 1.5 inches in pixels: 144 at 96 DPI, which is also the value without a screen.
int CImage::defaultBaseWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return static_cast<int>((screen ? screen->logicalDotsPerInchX() : 96.0) * 1.5);
}

int CImage::defaultBaseHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return static_cast<int>((screen ? screen->logicalDotsPerInchY() : 96.0) * 1.5);
}

// Sets the glyph images side by side from left to right, aligned at the top. Characters without an
// image are skipped, and a text with none gives an empty image.
CImage CCharacterImageMap::renderText(const CStringUtf8& text) const
{
    CImage result;
    const std::u32string chars = text.toUcs4();
    for (char32_t cp : chars)
    {
        CStringUtf8 key;
        key.appendCodePoint(static_cast<uint32_t>(cp));
        auto it = m_images.find(key);
        if (it == m_images.end())
            continue;
        // The stored glyph is const here and drawTo is not, so a copy is drawn.
        CImage glyph = it->second;
        const int previousWidth = result.width();
        CImage wider;
        // The canvas grows by one glyph each time: after widths of 10 and 8 it is 18 wide and as
        // high as the taller one. The earlier glyphs are flattened into its pixels on the way.
        result.extended(0, previousWidth + glyph.width(), 0, std::max(result.height(), glyph.height()),
                        wider);
        result = wider;
        glyph.drawTo(glyph.rect(), result, CPoint(previousWidth, 0));
    }
    return result;
}

} // namespace Poker::scl
