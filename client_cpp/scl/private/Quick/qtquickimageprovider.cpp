/*
 * Keeps images under string keys and serves them to QML through the engine's image provider
 * mechanism, erasing each one as it is served. getOrCreate registers a provider under an id built
 * from the owner's class name and address, so later calls for the same owner and engine find it
 * again. setImage has to come before each request for the address from imageUrl, because
 * requestPixmap returns a null pixmap for a key already served.
 */
#include "scl/private/Quick/qtquickimageprovider.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/iwindow.h"

#include <QQmlEngine>

#include <typeinfo>

namespace Poker::scl
{

using lum::base::CStringUtf8;

QtQuickImageProvider::QtQuickImageProvider(IWindow* owner, QQmlEngine* engine)
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap), m_owner(owner), m_engine(engine)
{
    // The name is cut after its last colon: "class Poker::scl::CLabel" gives "CLabel", and a name
    // without a colon is kept whole.
    QString name = QString::fromLatin1(typeid(*owner).name());
    const int colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        name = name.mid(colon + 1);
    m_name = name;
}

QtQuickImageProvider::~QtQuickImageProvider() = default;

void QtQuickImageProvider::setImage(const CStringUtf8& key, const CImage& image)
{
    const std::string k(key.c_str());
    auto it = m_images.find(k);
    if (it == m_images.end())
    {
        if (!image.isEmpty())
            m_images.emplace(k, image);
        return;
    }
    if (image.isEmpty())
        m_images.erase(it);
    else
        it->second = image;
}

bool QtQuickImageProvider::hasImage(const CStringUtf8& key) const
{
    return m_images.count(std::string(key.c_str())) != 0;
}

QPixmap QtQuickImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    auto it = m_images.find(id.toUtf8().toStdString());
    if (it == m_images.end())
        return QPixmap();
    // The pixmap is taken before the erase, which destroys the stored image the iterator points
    // to.
    QPixmap pixmap = it->second.qPixmap();
    m_images.erase(it);
    if (size && !pixmap.isNull())
        *size = pixmap.size();
    return pixmap;
}

CStringUtf8 QtQuickImageProvider::providerId() const
{
    // The engine compares ids without case, as the host part of the image URLs is.
    const QString address = QString::number(reinterpret_cast<quintptr>(m_owner), 16).toUpper();
    return fromQString(m_name + QLatin1Char('-') + address);
}

QString QtQuickImageProvider::imageUrl(const CStringUtf8& key) const
{
    return QStringLiteral("image://%1/%2").arg(toQString(providerId()), toQString(key));
}

QtQuickImageProvider* QtQuickImageProvider::getOrCreate(IWindow* owner, QQmlEngine* engine)
{
    // The id is computed by a provider object, so one is built first and deleted again if that id
    // is already registered.
    auto* provider = new QtQuickImageProvider(owner, engine);
    const QString id = toQString(provider->providerId());
    if (auto* existing = dynamic_cast<QtQuickImageProvider*>(engine->imageProvider(id)))
    {
        delete provider;
        return existing;
    }
    engine->addImageProvider(id, provider);
    return provider;
}

void QtQuickImageProvider::release(QtQuickImageProvider** provider)
{
    if (!provider || !*provider)
        return;
    (*provider)->m_engine->removeImageProvider(toQString((*provider)->providerId()));
    *provider = nullptr;
}

} // namespace Poker::scl
