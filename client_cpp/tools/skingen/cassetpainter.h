#pragma once

#include "cassetlist.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace Poker::tools
{

// One file the generator writes, relative to the content folder.
struct COutputFile
{
    QString path;
    QByteArray bytes;
};

// The bytes of a file an earlier entry made, by its path below the content folder; empty when
// there is none. Kinds that compose pictures of other entries read them through it.
using CAssetSource = std::function<QByteArray(const QString& path)>;

// Draws the entry's pictures (each PNG at 1x and as "@2x") or makes its sound. False with
// `error` for an unknown kind, a bad value or a picture to compose that is missing.
bool makeAsset(const CAssetEntry& entry, QVector<COutputFile>& files, QString& error,
               const CAssetSource& source = CAssetSource());

// Whether the entry's kind composes pictures of other entries (read through a CAssetSource).
bool composesOthers(const CAssetEntry& entry);

// "felt.png" with "@2x" gives "felt@2x.png"; withDot inserts ".16x9" style suffixes.
QString withSuffix(const QString& path, const QString& suffix, bool withDot);

} // namespace Poker::tools
