/*
 * Reads a text list of assets, one entry per line, into CAssetEntry records. readAssetList drops
 * blank and '#' lines and hands the rest to parseAssetLine, which splits the text into words,
 * checks the path and stores the key=value pairs as strings. Conversion waits until a caller asks
 * an entry for a number, real or list. The first bad line ends the read, with its line number in
 * the error text.
 */
#include "cassetlist.h"

#include <QDir>
#include <QFile>

namespace Poker::tools
{

// A missing key yields an empty string, which fails conversion just as "12px" does, so both give
// the fallback.
int CAssetEntry::number(const QString& key, int fallback) const
{
    bool ok = false;
    const int value = values.value(key).toInt(&ok);
    return ok ? value : fallback;
}

double CAssetEntry::real(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = values.value(key).toDouble(&ok);
    return ok ? value : fallback;
}

QStringList CAssetEntry::list(const QString& key) const
{
    const QString value = values.value(key);
    // Splitting an empty string would give a list holding one empty item, not an empty list.
    return value.isEmpty() ? QStringList() : value.split(',');
}

QString containedPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith('/') || path.startsWith('\\') || path.contains(':') ||
        path.contains('\\'))
        return QString();
    const QString clean = QDir::cleanPath(path);
    // After cleaning, any ".." left stands at the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    if (clean == "." || clean == ".." || clean.startsWith("../") || clean.startsWith('/'))
        return QString();
    // A trailing "/" names a folder and stays.
    return path.endsWith('/') ? clean + "/" : clean;
}

namespace
{

bool splitWords(const QString& text, QStringList& words)
{
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : text)
    {
        if (c == '"')
        {
            quoted = !quoted;
            // Makes "" count as an empty word. Quotes may also open mid-word: name="a b" becomes
            // the single word name=a b.
            inWord = true;
        }
        else if (!quoted && c.isSpace())
        {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        }
        else
        {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words << word;
    return true;
}

} // namespace

bool parseAssetLine(const QString& text, int line, CAssetEntry& entry, QString& error)
{
    QStringList words;
    const QString where = QString("line %1: ").arg(line);
    if (!splitWords(text, words))
    {
        error = where + "unclosed quote";
        return false;
    }
    if (words.size() < 2)
    {
        error = where + "a kind and a path are needed";
        return false;
    }
    entry = CAssetEntry();
    entry.line = line;
    entry.kind = words[0];
    entry.path = containedPath(words[1]);
    if (entry.path.isEmpty())
    {
        error = where + "the path \"" + words[1] + "\" leaves the content folder";
        return false;
    }
    for (int i = 2; i < words.size(); ++i)
    {
        const int eq = words[i].indexOf('=');
        // Refuses both a missing '=' (-1) and an empty key (0). Only the first '=' splits, so
        // a=b=c stores "b=c" under "a".
        if (eq <= 0)
        {
            error = where + "\"" + words[i] + "\" is not key=value";
            return false;
        }
        entry.values.insert(words[i].left(eq), words[i].mid(eq + 1));
    }
    return true;
}

bool readAssetList(const QString& fileName, QVector<CAssetEntry>& entries, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
    {
        error = fileName + ": " + file.errorString();
        return false;
    }
    entries.clear();
    int line = 0;
    while (!file.atEnd())
    {
        // Counted before the skip below, so reported numbers match the file.
        ++line;
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        CAssetEntry entry;
        if (!parseAssetLine(text, line, entry, error))
        {
            error = fileName + " " + error;
            // A failed parse leaves no partial list, whereas a failed open leaves entries
            // untouched.
            entries.clear();
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

} // namespace Poker::tools
