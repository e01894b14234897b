/*
 * Replaces the pixmap under an active painter in place, so the caller goes on with the same
 * painter and pixmap objects.
 */
#include "table/private/highdpicachefix.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace Poker::gui
{

bool fixHighDpiCachePainter(QPainter* painter)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app != nullptr && fixHighDpiCachePainter(painter, app->devicePixelRatio());
}

bool fixHighDpiCachePainter(QPainter* painter, double applicationRatio)
{
    if (painter == nullptr || applicationRatio <= 1.9)
        return false;
    QPaintDevice* device = painter->device();
    if (device == nullptr || device->devType() != QInternal::Pixmap)
        return false;
    // The device type test above is what makes this cast valid.
    auto* pixmap = static_cast<QPixmap*>(device);
    if (pixmap->devicePixelRatio() >= applicationRatio)
        return false;
    const QPainter::RenderHints hints = painter->renderHints();
    const QTransform transform = painter->worldTransform();
    // A 100x50 pixmap of ratio 1 is 100x50 logically and becomes 200x100 pixels at ratio 2.
    const QSizeF logical = QSizeF(pixmap->size()) / pixmap->devicePixelRatio();
    // Painting must end before the pixmap is assigned; begin() resets the painter, hence the saved
    // hints and transform.
    painter->end();
    QPixmap replacement((logical * applicationRatio).toSize());
    replacement.setDevicePixelRatio(applicationRatio);
    replacement.fill(Qt::transparent);
    *pixmap = replacement;
    painter->begin(pixmap);
    painter->setRenderHints(hints);
    painter->setWorldTransform(transform);
    return true;
}

} // namespace Poker::gui
