#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"

#include <QQuickImageProvider>

#include <string>
#include <unordered_map>

class QQmlEngine;

namespace Poker::scl
{

class IWindow;

// Hands a control's images to its QML item: each image stored under a key is served once
// as "image://<id>/<key>", then forgotten until it is stored again.
class QtQuickImageProvider : public QQuickImageProvider
{
public:
    QtQuickImageProvider(IWindow* owner, QQmlEngine* engine);
    ~QtQuickImageProvider() override;

    // An empty image removes the key.
    void setImage(const lum::base::CStringUtf8& key, const CImage& image);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // "<owner class>-<owner address in upper-case hexadecimal>".
    lum::base::CStringUtf8 providerId() const;
    // "image://<id>/<key>".
    QString imageUrl(const lum::base::CStringUtf8& key) const;
    QQmlEngine* engine() const { return m_engine; }
    bool hasImage(const lum::base::CStringUtf8& key) const;

    // The owner's provider in the engine, made and registered on first use.
    static QtQuickImageProvider* getOrCreate(IWindow* owner, QQmlEngine* engine);
    // Unregisters the provider (the engine deletes it) and nulls the pointer.
    static void release(QtQuickImageProvider** provider);

private:
    IWindow* m_owner;
    QQmlEngine* m_engine;
    QString m_name;
    std::unordered_map<std::string, CImage> m_images;
};

} // namespace Poker::scl
