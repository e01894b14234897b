/*
 * Lets a test check where text lands without comparing pixels. A QPainter on the device fetches
 * the engine through paintEngine(), reports its transform to updateState() and then calls the draw
 * methods, which place text by the last transform reported. Results add up over several painters,
 * since begin() clears nothing; use a new device for a fresh count.
 */
#pragma once
// A paint device that records what is painted on it instead of pixels: every text run with its
// font's pixel size and its rectangle in device coordinates, and the number of pixmaps and vector
// shapes.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

namespace tabletest
{

struct CDrawnText
{
    int pixelSize = 0;
    QString text;
    QRectF rect;
};

class CRecordingPaintEngine : public QPaintEngine
{
public:
    // Claims every feature, so that QPainter passes operations on instead of emulating those an
    // engine lacks.
    CRecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the transform matters here; pen, brush and clip changes are ignored, so clipped
        // drawing is recorded too.
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override { ++pixmaps; }
    void drawImage(const QRectF& /*r*/, const QImage& /*pm*/, const QRectF& /*sr*/,
                   Qt::ImageConversionFlags /*flags*/) override
    {
        ++pixmaps;
    }
    void drawPath(const QPainterPath& /*path*/) override { ++shapes; }
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override
    {
        // Rectangles and lines have no override; the base class turns them into polygons or paths,
        // so they count as shapes too.
        ++shapes;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        const QPointF at = m_transform.map(p);
        // The point is on the baseline, so the ascent is subtracted to get the top. Only the point
        // is transformed: at scale 2, (10, 20) with ascent 9 gives left 20 and top 31, while width
        // and height stay the font's.
        texts.push_back({item.font().pixelSize(), item.text(),
                         QRectF(at.x(), at.y() - metrics.ascent(), item.width(), metrics.height())});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<CDrawnText> texts;
    int pixmaps = 0;
    int shapes = 0;

private:
    QTransform m_transform;
};

class CRecordingPaintDevice : public QPaintDevice
{
public:
    CRecordingPaintDevice(int width, int height) : m_width(width), m_height(height) {}
    ~CRecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    CRecordingPaintEngine& engine() const { return m_engine; }
    const std::vector<CDrawnText>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            // Millimetres at 96 dpi, matching the resolution below: 25.4 / 96 in whole numbers, so
            // 96 pixels give 25.
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width;
    int m_height;
    // Mutable because paintEngine() is const but must return an engine that painting changes.
    mutable CRecordingPaintEngine m_engine;
};

} // namespace tabletest
