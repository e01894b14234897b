#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlContext;
class QQmlEngine;

namespace Poker::scl
{

class IControl;
class QtQuickImageProvider;

// The Quick-side object of a Quick control: it makes the control's QML item from the
// component "qrc:/private/Quick/Qml/<class>.qml" (module "SCL" 1.0) in the process's one
// engine, gives the item a context of its own in which "sclControl" names this object,
// and publishes the control's images through the control's image provider.
class QtQuickControl : public QObject
{
    Q_OBJECT
public:
    explicit QtQuickControl(IControl* control);
    ~QtQuickControl() override;

    // Makes the item under a QQuickItem, a QQuickWindow's content item, or nothing.
    virtual bool createItem(QObject* parent);
    // Applies the control's look (opacity, images) to the item again.
    virtual void updateItem() = 0;

    QQuickItem* item() const { return m_item; }
    QQmlContext* context() const { return m_context.get(); }
    QtQuickImageProvider* imageProvider() const { return m_imageProvider; }
    IControl* control() const { return m_control; }
    // The item's "background" as an item; null without one.
    QQuickItem* backgroundItem() const;
    // A copy of the image stretched to the control's client size where that is known.
    CImage fitImageToClient(const CImage& image) const;
    // Forgets the item without deleting it.
    void releaseItem();
    // Shows an image in an element: "source" emptied, the image stored, "source" set again.
    void publishImage(QObject* element, const lum::base::CStringUtf8& key, const CImage& image);

    // "&&" becomes "&"; a final line feed is dropped; line feeds become "<br>" in markup;
    // "wrapMode" 4 for a text with a line feed, else 0.
    static void setQuickItemText(QObject* item, const lum::base::CStringUtf8& text);
    // The process's engine, made on first use.
    static QQmlEngine* engine();
    // A child object by object name, searched recursively.
    static QObject* findNamed(QObject* root, const char* name);
    // Where the back end's debug lines go besides the log (tests listen here).
    static void setLogSink(std::function<void(const QString&)> sink);
    static void debugLog(const QString& text);
    // The compiled component of a class, null before its first item.
    static QQmlComponent* component(const QString& className);
    // Drops the compiled component of a class, so that the next item loads it afresh.
    static void forgetComponent(const QString& className);
    // Replaces the QML text of a class's component (tests of load failures); empty restores it.
    static void overrideComponentText(const QString& className, const QString& text);

protected:
    // Class steps around the attaching of the item.
    virtual bool prepareItem() { return true; }
    virtual void itemAttached() {}
    QString className() const;

    IControl* m_control;
    std::unique_ptr<QQmlContext> m_context;
    QPointer<QQuickItem> m_item;
    QtQuickImageProvider* m_imageProvider = nullptr;
};

} // namespace Poker::scl
