#pragma once

#include "cassetlist.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Poker::tools
{

// One file the generator writes, relative to the content folder.
struct COutputFile
{
    QString path;
    QByteArray bytes;
};

// Draws the entry's pictures (each PNG at 1x and as "@2x") or makes its sound. False with
// `error` for an unknown kind or a bad value.
bool makeAsset(const CAssetEntry& entry, QVector<COutputFile>& files, QString& error);

// "felt.png" with "@2x" gives "felt@2x.png"; withDot inserts ".16x9" style suffixes.
QString withSuffix(const QString& path, const QString& suffix, bool withDot);

} // namespace Poker::tools
