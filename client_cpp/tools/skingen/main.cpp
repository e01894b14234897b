// skingen: makes the content folder. Copies the text files of the source tree and draws
// every picture and sound of its asset list ("assets.list"). A file is written only when
// its bytes change, so reruns leave the rest untouched; the output never depends on the
// time or on chance.
#include "cassetlist.h"
#include "cassetpainter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>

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

bool sameBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    return file.readAll() == bytes;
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

    QVector<CAssetEntry> entries;
    QString error;
    if (!readAssetList(listFile, entries, error))
        return fail(error);

    QVector<COutputFile> files;
    for (const QString& name : sourceFiles(source))
    {
        QFile file(source + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.fileName() + ": " + file.errorString());
        files.push_back({name, file.readAll()});
    }
    for (const CAssetEntry& entry : entries)
        if (!makeAsset(entry, files, error))
            return fail(listFile + " " + error);

    QSet<QString> seen;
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
    std::printf("skingen: %d files, %d written\n", static_cast<int>(files.size()), written);
    return 0;
}
