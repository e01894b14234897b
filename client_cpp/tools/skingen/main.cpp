// skingen: makes the content folder. Copies the text files of the source tree and draws
// every picture and sound of its asset list ("assets.list"). A file is written only when
// its bytes change, so reruns leave the rest untouched; the output never depends on the
// time or on chance. A list of what was made ("<output>.skingen", beside the folder) lets
// a rerun skip the entries whose line and generator did not change and remove the files of
// entries that are gone.
#include "cassetlist.h"
#include "cassetpainter.h"
#include "poolthread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <cstdio>

using namespace Poker::tools;

namespace
{

const char* const kListName = "assets.list";

int fail(const QString& text)
{
    std::fprintf(stderr, "skingen: %s\n", qPrintable(text));
    return 1;
}

// The text files of the source tree, relative to it, in a stable order.
QStringList sourceFiles(const QString& source)
{
    QStringList names;
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString name = QDir(source).relativeFilePath(it.next());
        if (name != kListName)
            names << name;
    }
    names.sort();
    return names;
}

// What the last run made: entry key -> its files, in the order written.
struct CManifest
{
    QMap<QByteArray, QStringList> entries;
    QStringList files;
};

CManifest readManifest(const QString& path)
{
    CManifest manifest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return manifest;
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine().trimmed();
        const int tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QString name = containedPath(QString::fromUtf8(line.mid(tab + 1)));
        if (name.isEmpty())
            continue;
        manifest.entries[line.left(tab)] << name;
        manifest.files << name;
    }
    return manifest;
}

// The entry's key: the generator's own bytes and the entry's words.
QByteArray entryKey(const QByteArray& toolHash, const CAssetEntry& entry)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(toolHash);
    hash.addData(entry.kind.toUtf8() + '\n' + entry.path.toUtf8());
    for (auto it = entry.values.constBegin(); it != entry.values.constEnd(); ++it)
        hash.addData('\n' + it.key().toUtf8() + '=' + it.value().toUtf8());
    return hash.result().toHex();
}

bool sameBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    return file.readAll() == bytes;
}

// Copies the text files and draws the asset list's entries into the output folder.
int generate(const QString& source, const QString& output, const QString& listFile)
{
    QVector<CAssetEntry> entries;
    QString error;
    if (!readAssetList(listFile, entries, error))
        return fail(error);

    QByteArray toolHash;
    {
        QFile tool(QCoreApplication::applicationFilePath());
        if (!tool.open(QIODevice::ReadOnly))
            return fail(tool.fileName() + ": " + tool.errorString());
        toolHash = QCryptographicHash::hash(tool.readAll(), QCryptographicHash::Sha1);
    }
    const QString manifestPath = output + ".skingen";
    const CManifest old = readManifest(manifestPath);

    QVector<COutputFile> files;
    QByteArray manifest;
    for (const QString& name : sourceFiles(source))
    {
        QFile file(source + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.fileName() + ": " + file.errorString());
        files.push_back({name, file.readAll()});
        manifest += "-\t" + name.toUtf8() + '\n';
    }
    // Pictures of earlier entries: made in this run, else left by an earlier one.
    const CAssetSource earlier = [&](const QString& name) -> QByteArray
    {
        for (int i = files.size() - 1; i >= 0; --i)
            if (files[i].path == name)
                return files[i].bytes;
        const QString relative = containedPath(name);
        if (relative.isEmpty())
            return QByteArray();
        QFile file(output + "/" + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QStringList kept;
    int drawn = 0;
    for (const CAssetEntry& entry : entries)
    {
        const QByteArray key = entryKey(toolHash, entry);
        const QStringList before = old.entries.value(key);
        // A kind that composes other entries' pictures is made again each run, so it follows them.
        const bool present =
            !before.isEmpty() && !composesOthers(entry) &&
            std::all_of(before.begin(), before.end(),
                        [&](const QString& name) { return QFileInfo(output + "/" + name).isFile(); });
        if (present)
        {
            kept << before;
            for (const QString& name : before)
                manifest += key + '\t' + name.toUtf8() + '\n';
            continue;
        }
        const int first = files.size();
        if (!makeAsset(entry, files, error, earlier))
            return fail(listFile + " " + error);
        ++drawn;
        for (int i = first; i < files.size(); ++i)
            manifest += key + '\t' + files[i].path.toUtf8() + '\n';
    }

    QSet<QString> seen;
    for (const QString& name : kept)
    {
        if (seen.contains(name))
            return fail("two entries write \"" + name + "\"");
        seen.insert(name);
    }
    int written = 0;
    for (const COutputFile& file : files)
    {
        // Every name stays inside the output folder, whoever made it.
        const QString relative = containedPath(file.path);
        if (relative.isEmpty() || relative.endsWith('/'))
            return fail("refused output path \"" + file.path + "\": it leaves the content folder");
        if (seen.contains(relative))
            return fail("two entries write \"" + relative + "\"");
        seen.insert(relative);
        const QString path = output + "/" + relative;
        if (sameBytes(path, file.bytes))
            continue;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.bytes) != file.bytes.size())
            return fail(path + ": " + out.errorString());
        ++written;
    }
    // Files of entries that are gone.
    int removed = 0;
    for (const QString& name : old.files)
        if (!seen.contains(name) && QFile::remove(output + "/" + name))
            ++removed;
    if (!sameBytes(manifestPath, manifest))
    {
        QFile out(manifestPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(manifest) != manifest.size())
            return fail(manifestPath + ": " + out.errorString());
    }
    std::printf("skingen: %d files, %d entries drawn, %d written, %d removed\n",
                static_cast<int>(seen.size()), drawn, written, removed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString listFile;
    const int listAt = args.indexOf("--list");
    if (listAt >= 0 && listAt + 1 < args.size())
    {
        listFile = args[listAt + 1];
        args.removeAt(listAt + 1);
        args.removeAt(listAt);
    }
    if (args.size() != 2)
        return fail("usage: skingen [--list FILE] SOURCE-FOLDER OUTPUT-FOLDER");
    const QString source = QDir(args[0]).absolutePath();
    const QString output = QDir(args[1]).absolutePath();
    if (listFile.isEmpty())
        listFile = source + "/" + kListName;
    // Drawn on a pool thread, where Qt's image conversions stay on the drawing thread.
    return runOnPoolThread([&]() { return generate(source, output, listFile); });
}
