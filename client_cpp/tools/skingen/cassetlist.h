#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Poker::tools
{

// One line of the asset list: "<kind> <path> key=value ...". A value may be put in double
// quotes to hold blanks.
struct CAssetEntry
{
    int line = 0;
    QString kind;
    QString path; // relative to the content folder, cleaned
    QMap<QString, QString> values;

    QString text(const QString& key, const QString& fallback = QString()) const
    {
        return values.value(key, fallback);
    }
    int number(const QString& key, int fallback) const;
    double real(const QString& key, double fallback) const;
    QStringList list(const QString& key) const;
};

// Reads the asset list. Blank lines and lines starting with "#" are skipped. A line whose
// path is absolute or leaves the content folder, or that cannot be split, is an error:
// `error` names its line and nothing is returned.
bool readAssetList(const QString& fileName, QVector<CAssetEntry>& entries, QString& error);
bool parseAssetLine(const QString& text, int line, CAssetEntry& entry, QString& error);

// The path cleaned and relative; empty when it is absolute or leaves its folder.
QString containedPath(const QString& path);

} // namespace Poker::tools
