#include "scl/private/Quick/qtquickcontrol.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickimageprovider.h"
#include "scl/ui/icontrol.h"

#include <QCoreApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>

static void initSclQuickResources()
{
    Q_INIT_RESOURCE(sclquick);
}

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_quickControlLogger("SCL.Quick");

QQmlEngine* s_engine = nullptr;
QHash<QString, QQmlComponent*> s_components;
QHash<QString, QString> s_componentTexts;
std::function<void(const QString&)> s_logSink;

void dropEngine()
{
    s_components.clear();
    delete s_engine;
    s_engine = nullptr;
}

} // namespace

QtQuickControl::QtQuickControl(IControl* control) : m_control(control) {}

QtQuickControl::~QtQuickControl()
{
    QtQuickImageProvider::release(&m_imageProvider);
    if (m_item)
        delete m_item.data();
    m_context.reset();
}

QQmlEngine* QtQuickControl::engine()
{
    if (!s_engine)
    {
        initSclQuickResources();
        s_engine = new QQmlEngine;
        // Items and providers go first; the engine with the application.
        qAddPostRoutine(dropEngine);
    }
    return s_engine;
}

void QtQuickControl::setLogSink(std::function<void(const QString&)> sink)
{
    s_logSink = std::move(sink);
}

void QtQuickControl::debugLog(const QString& text)
{
    LUM_LOG_DEBUG(s_quickControlLogger, fromQString(text));
    if (s_logSink)
        s_logSink(text);
}

QQmlComponent* QtQuickControl::component(const QString& className)
{
    return s_components.value(className);
}

void QtQuickControl::forgetComponent(const QString& className)
{
    if (QQmlComponent* c = s_components.take(className))
        c->deleteLater();
}

void QtQuickControl::overrideComponentText(const QString& className, const QString& text)
{
    forgetComponent(className);
    if (text.isEmpty())
        s_componentTexts.remove(className);
    else
        s_componentTexts.insert(className, text);
}

QString QtQuickControl::className() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool QtQuickControl::createItem(QObject* parent)
{
    if (m_item)
        delete m_item.data();
    m_item = nullptr;
    QQmlEngine* e = engine();
    if (!m_imageProvider)
    {
        IWindow* window = sclCast<IWindow>(m_control);
        m_imageProvider = QtQuickImageProvider::getOrCreate(window, e);
    }
    const QString name = className();
    qmlRegisterType(QUrl(QStringLiteral("qrc:/private/Quick/Qml/") + name + QStringLiteral(".qml")), "SCL", 1,
                    0, name.toLatin1().constData());
    m_context = std::make_unique<QQmlContext>(e->rootContext());
    m_context->setContextProperty(QStringLiteral("sclControl"), this);

    QQmlComponent* component = s_components.value(name);
    if (!component)
    {
        component = new QQmlComponent(e, e);
        const QString text =
            s_componentTexts.value(name, QStringLiteral("import SCL 1.0\n") + name + QStringLiteral(" {}"));
        component->setData(text.toUtf8(), QUrl());
        if (component->status() != QQmlComponent::Ready)
        {
            debugLog(name + QStringLiteral("::createItem failed: ") + component->errorString());
            component->deleteLater();
            return false;
        }
        s_components.insert(name, component);
    }
    QObject* object = component->create(m_context.get());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
    {
        delete object;
        return false;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    m_item = item;
    if (!prepareItem())
    {
        delete m_item.data();
        m_item = nullptr;
        return false;
    }
    if (auto* parentItem = qobject_cast<QQuickItem*>(parent))
    {
        item->setParentItem(parentItem);
        item->setParent(parentItem);
    }
    else if (auto* window = qobject_cast<QQuickWindow*>(parent))
    {
        item->setParentItem(window->contentItem());
        item->setParent(window->contentItem());
    }
    itemAttached();
    return true;
}

QQuickItem* QtQuickControl::backgroundItem() const
{
    if (!m_item)
        return nullptr;
    return qvariant_cast<QQuickItem*>(m_item->property("background"));
}

CImage QtQuickControl::fitImageToClient(const CImage& image) const
{
    CImage copy(image);
    const IWindow* window = sclCast<IWindow>(m_control);
    if (!window->isWindow())
        return copy;
    const CPosition client = window->clientRect();
    const CPosition& original = m_control->originalPosition();
    const bool originalEmpty =
        original.x == 0 && original.y == 0 && original.width == 0 && original.height == 0;
    if (client.width > 0 && client.height > 0 && !originalEmpty &&
        (image.width() != client.width || image.height() != client.height))
    {
        CImage stretched;
        copy.scaled(client.width, client.height, stretched);
        return stretched;
    }
    return copy;
}

void QtQuickControl::releaseItem()
{
    m_item = nullptr;
}

void QtQuickControl::publishImage(QObject* element, const CStringUtf8& key, const CImage& image)
{
    if (!element || !m_imageProvider)
        return;
    element->setProperty("source", QUrl());
    m_imageProvider->setImage(key, image);
    element->setProperty("source", m_imageProvider->imageUrl(key));
}

void QtQuickControl::setQuickItemText(QObject* item, const CStringUtf8& text)
{
    if (!item)
        return;
    QString t = toQString(text);
    t.replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (!t.isEmpty())
    {
        const bool lineFeed = t.contains(QLatin1Char('\n'));
        if (lineFeed)
        {
            if (t.endsWith(QLatin1Char('\n')))
                t.chop(1);
            if (t.contains(QLatin1Char('<')) && t.contains(QLatin1Char('>')) &&
                t.contains(QStringLiteral("</")))
                t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        }
        item->setProperty("wrapMode", lineFeed ? 4 : 0);
    }
    item->setProperty("text", t);
}

QObject* QtQuickControl::findNamed(QObject* root, const char* name)
{
    if (!root)
        return nullptr;
    return root->findChild<QObject*>(QString::fromLatin1(name));
}

} // namespace Poker::scl
