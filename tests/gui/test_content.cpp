// The content folder the build writes from client_cpp/content: every file the skins name is
// there, the texts load cleanly in both languages, the source holds no binary file, the
// generator is repeatable and keeps its output inside the folder, and a fresh installation
// starts with every skin kind loaded.
#include "../support/filecopy.h"
#include "../support/skintree.h"

#include "clientcore/platform/platformhelpers.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/avatars.h"
#include "gui/base/cplayerrating.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/base/skinsstartup.h"
#include "logic/cardutils.h"
#include "tools/skingen/poolthread.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace Poker::gui;
using lum::base::CStringUtf8;
using Poker::CLocalizedStringBundle;

namespace contenttest
{

const char* const kKinds[] = {"client", "client_background", "table", "table_background", "felt",
                              "cards",  "card_back"};

QString contentDir()
{
    return QString::fromUtf8(KAV_CONTENT_DIR);
}

QString sourceDir()
{
    return QString::fromUtf8(KAV_TEST_SOURCE_DIR);
}

QStringList filesBelow(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder prefix of an element: the "rpath" srcs of it and its ancestors, outer first;
// an absolute one cuts off what lies above it.
QString prefixOf(const TiXmlElement* element)
{
    QString prefix;
    for (const TiXmlNode* at = element; at && at->ToElement(); at = at->Parent())
    {
        const TiXmlElement* rpath = at->FirstChildElement("rpath");
        if (!rpath || !rpath->Attribute("src"))
            continue;
        const QString src = QString::fromUtf8(rpath->Attribute("src"));
        prefix = src + prefix;
        if (src.startsWith('/'))
            break;
    }
    return prefix;
}

bool insideThemeElement(const TiXmlElement* element)
{
    for (const TiXmlNode* at = element; at && at->ToElement(); at = at->Parent())
        if (at->ValueStr() == "bg-theme")
            return true;
    return false;
}

// The table background, the felt and the cards of a table-graphics description name files of
// other skins' folders; the table tests check them.
bool namesOtherSkinFiles(const TiXmlElement* element)
{
    for (const TiXmlNode* at = element; at && at->ToElement(); at = at->Parent())
    {
        const std::string& name = at->ValueStr();
        const TiXmlNode* parent = at->Parent();
        if (parent && parent->ValueStr() == "tablegraphics" &&
            (name == "table_bg" || name == "felt" || name == "cards"))
            return true;
    }
    return false;
}

// The "text" of the players' all-in and no-chips labels and of the lobby's web-link buttons is a
// text key, not a file.
bool namesTextKey(const TiXmlElement* element)
{
    const TiXmlElement* parent = element->Parent() ? element->Parent()->ToElement() : nullptr;
    // A rich edit's "colorset" names the colour of its "text" style; a group activity's "text" is
    // its label's string id.
    return element->ValueStr() == "allintext" || element->ValueStr() == "nocashtext" ||
           element->ValueStr() == "colorset" ||
           (parent && (parent->ValueStr() == "web-buttons" || parent->ValueStr() == "activities"));
}

// Every file a skin's "res.xml" names through "src", "sound" and "text", as full paths.
void namedFiles(const TiXmlElement* element, const QString& skin, const QString& themes, QStringList& out)
{
    for (const TiXmlElement* e = element; e; e = e->NextSiblingElement())
    {
        if (e->ValueStr() != "rpath" && !namesOtherSkinFiles(e))
            for (const char* attribute : {"src", "sound", "text"})
            {
                const char* value = e->Attribute(attribute);
                if (!value || !*value || (std::string(attribute) == "text" && namesTextKey(e)))
                    continue;
                // An absolute name starts at the skin's folder, whatever the folder prefixes say.
                const QString name =
                    value[0] == '/' ? QString::fromUtf8(value) : prefixOf(e) + QString::fromUtf8(value);
                // Theme pictures lie in the theme folder's "base" theme, the rest in the skin.
                const QString root = insideThemeElement(e) ? themes + "/base" : skin;
                out << QDir::cleanPath(root + "/" + name);
            }
        namedFiles(e->FirstChildElement(), skin, themes, out);
    }
}

// Font elements without a family of their own, by path.
void fontsWithoutFamily(const TiXmlElement* element, const std::string& path, std::vector<std::string>& out)
{
    for (const TiXmlElement* e = element; e; e = e->NextSiblingElement())
    {
        const std::string here = path + "/" + e->ValueStr();
        if ((e->ValueStr() == "font" || e->ValueStr() == "font-alt") && !e->Attribute("face"))
            out.push_back(here);
        fontsWithoutFamily(e->FirstChildElement(), here, out);
    }
}

} // namespace contenttest

using namespace contenttest;

TEST(Content, EveryFileTheSkinsNameExistsWithItsDoubleDensityTwin)
{
    int named = 0;
    for (const char* kind : kKinds)
    {
        SCOPED_TRACE(kind);
        const QString skin = contentDir() + "/skins/" + kind + "/base";
        for (const char* file : {"res.xml", "description.xml", "strings.txt", "preview.png"})
            EXPECT_TRUE(QFileInfo::exists(skin + "/" + file)) << file;
        EXPECT_TRUE(QFileInfo::exists(contentDir() + "/skins/" + kind + "/logo.png"));
        TiXmlDocument doc;
        ASSERT_TRUE(doc.LoadFile((skin + "/res.xml").toStdString().c_str())) << doc.ErrorDesc();
        const QString themes =
            contentDir() + (QString(kind) == "table" ? "/table_backgrounds" : "/client_backgrounds");
        // Every font names its family and the root holds one, so nothing falls back to Arial.
        std::vector<std::string> unnamed;
        fontsWithoutFamily(doc.RootElement(), "", unnamed);
        EXPECT_TRUE(unnamed.empty()) << unnamed.front();
        const TiXmlElement* rootFont = doc.RootElement()->FirstChildElement("font");
        ASSERT_NE(rootFont, nullptr);
        EXPECT_TRUE(std::string(rootFont->Attribute("face")) == "DejaVu Sans" ||
                    std::string(rootFont->Attribute("face")) == "Liberation Sans");
        QStringList files;
        namedFiles(doc.RootElement(), skin, themes, files);
        for (const QString& file : files)
        {
            ++named;
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
            if (file.endsWith(".png"))
            {
                const QString twin = file.left(file.size() - 4) + "@2x.png";
                EXPECT_TRUE(QFileInfo(twin).isFile()) << twin.toStdString();
                // The twin is drawn at twice the pixels, not stretched by a loader.
                EXPECT_EQ(QImage(twin).size(), QImage(file).size() * 2) << twin.toStdString();
            }
        }
    }
    // The sounds, the 52 faces, the text lists and the controls of the demo are all there.
    EXPECT_GE(named, 26 + 52 + 3 + 20);
    for (const char* file :
         {"Loader.ini", "strings.txt", "cards/back/base/minicard.png", "cards/back/base/minicard@2x.png",
          "client_backgrounds/base/bg.png", "table_backgrounds/base/bg.png", "skins/felt/base/felt.16x9.png",
          "skins/felt/base/felt.4x3.2.png", "skins/client/base/img/name.de.png"})
        EXPECT_TRUE(QFileInfo(contentDir() + "/" + file).isFile()) << file;
}

// A skin beside a kind's base skin looks as it is named: the pictures it names, drawn for it, are
// not the base skin's pictures of the same names (a skin without a layout of its own is left out).
TEST(Content, EverySecondSkinsPicturesDifferFromTheBaseSkins)
{
    int compared = 0;
    for (const char* kind : kKinds)
    {
        const QString kindDir = contentDir() + "/skins/" + kind;
        for (const QString& name : QDir(kindDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        {
            const QString skin = kindDir + "/" + name;
            if (name == "base" || !QFileInfo::exists(skin + "/res.xml"))
                continue;
            SCOPED_TRACE(std::string(kind) + "/" + name.toStdString());
            TiXmlDocument doc;
            ASSERT_TRUE(doc.LoadFile((skin + "/res.xml").toStdString().c_str())) << doc.ErrorDesc();
            const QString themes =
                contentDir() + (QString(kind) == "table" ? "/table_backgrounds" : "/client_backgrounds");
            QStringList files;
            namedFiles(doc.RootElement(), skin, themes, files);
            std::vector<std::string> alike;
            int pictures = 0;
            for (const QString& file : files)
            {
                if (!file.startsWith(skin + "/") || !file.endsWith(".png"))
                    continue;
                const QString base = kindDir + "/base/" + file.mid(skin.size() + 1);
                if (!QFileInfo::exists(base))
                    continue;
                ++pictures;
                if (QImage(file) == QImage(base))
                    alike.push_back(file.mid(skin.size() + 1).toStdString());
            }
            compared += pictures;
            EXPECT_GT(pictures, 0) << "no picture to compare";
            EXPECT_TRUE(alike.empty())
                << alike.size() << " of " << pictures << " pictures as the base's, " << alike.front();
        }
    }
    // The classic card faces at least.
    EXPECT_GE(compared, 52);
}

// The tables draw a deck from its folder of card matrices ("cards/face/<deck>", the base one when
// the deck has none): every deck beside the base one has every file of the base folder, its card
// matrices drawn from its own faces.
TEST(Content, EveryDeckHasTheTablesCardMatricesOfItsOwn)
{
    const QString faces = contentDir() + "/cards/face";
    const QStringList baseFiles = QDir(faces + "/base").entryList(QDir::Files);
    ASSERT_FALSE(baseFiles.isEmpty());
    int decks = 0;
    for (const QString& deck :
         QDir(contentDir() + "/skins/cards").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        if (deck == "base" || !QFileInfo::exists(contentDir() + "/skins/cards/" + deck + "/res.xml"))
            continue;
        SCOPED_TRACE(deck.toStdString());
        ++decks;
        for (const QString& file : baseFiles)
            EXPECT_TRUE(QFileInfo::exists(faces + "/" + deck + "/" + file)) << file.toStdString();
        for (const char* matrix : {"set.png", "second-set.png", "own-second-set.png", "leaved-cards.png"})
            EXPECT_NE(QImage(faces + "/" + deck + "/" + matrix), QImage(faces + "/base/" + matrix)) << matrix;
    }
    EXPECT_GE(decks, 1);
}

TEST(Content, SoundsAreShortSixteenBitPcmTones)
{
    const QStringList files = filesBelow(contentDir() + "/skins/client/base/sounds");
    ASSERT_EQ(files.size(), 26);
    for (const QString& name : files)
    {
        const QByteArray wav = readAll(contentDir() + "/skins/client/base/sounds/" + name);
        ASSERT_GT(wav.size(), 44) << name.toStdString();
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(wav[20], 1);  // PCM
        EXPECT_EQ(wav[34], 16); // bits per sample
        const uint32_t riff = qFromLittleEndian<quint32>(wav.constData() + 4);
        EXPECT_EQ(riff + 8, static_cast<uint32_t>(wav.size()));
        // Under a second at 22050 Hz mono 16 bit.
        EXPECT_LT(wav.size(), 44 + 44100);
    }
}

TEST(Content, DescriptionsAndTextsLoadWithoutWarningsAndEveryKeyHasItsGermanTwin)
{
    QStringList stringFiles{contentDir() + "/strings.txt"};
    for (const char* kind : kKinds)
        stringFiles << contentDir() + "/skins/" + kind + "/base/strings.txt";
    for (const QString& path : stringFiles)
    {
        SCOPED_TRACE(path.toStdString());
        guitest::takeLog();
        CLocalizedStringBundle bundle;
        bundle.load(guitest::utf8(path));
        const std::string log = guitest::takeLog();
        EXPECT_EQ(log.find("Duplicate key"), std::string::npos) << log;
        EXPECT_EQ(log.find("Encoding error"), std::string::npos) << log;

        std::set<QString> keys;
        const QByteArray bytes = readAll(path);
        ASSERT_FALSE(bytes.isEmpty());
        QTextCodec::ConverterState state;
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        EXPECT_EQ(state.invalidChars, 0);
        for (const QByteArray& line : bytes.split('\n'))
            if (!line.isEmpty())
                keys.insert(QString::fromUtf8(line.left(line.indexOf(":="))));
        for (const QString& key : keys)
        {
            if (key.endsWith(".de"))
                EXPECT_TRUE(keys.count(key.left(key.size() - 3)))
                    << "German without English: " << key.toStdString();
            else
                EXPECT_TRUE(keys.count(key + ".de")) << "no German twin: " << key.toStdString();
        }
    }
    for (CSkinsHolder* holder : CSkinsHolder::allHolders())
    {
        guitest::takeLog();
        holder->reload(guitest::utf8(contentDir() + "/"));
        // The default skin first; some kinds offer a second one for the table themes.
        ASSERT_GE(holder->skins().size(), 1u) << holder->skinsFolderPath().c_str();
        EXPECT_EQ(holder->skins()[0].m_title, "Base");
        EXPECT_EQ(guitest::takeLog(), "");
    }
}

TEST(Content, TheProcessTextsNameEveryLanguageMonthRatingAndStartUpMessage)
{
    CLocalizedStringBundle bundle;
    bundle.load(guitest::utf8(contentDir() + "/strings.txt"));
    std::vector<std::string> ids = {"res-loader.error.resource-file-not-found",
                                    "common-string.ask-install-new-version",
                                    "common-string.incorrect-update-server-response",
                                    "common-format.date-time.special",
                                    "common-format.date.special",
                                    "common-format.time.special",
                                    "common-button.ok",
                                    "common-button.cancel"};
    for (const CLanguageEntry& language : languages())
        ids.push_back(language.textId.c_str());
    for (int i = 1; i <= 12; ++i)
        ids.push_back("common-format.month.full." + std::to_string(i));
    for (int i = 1; i <= 5; ++i)
        ids.push_back("common-value.rating_" + std::to_string(i));
    for (const std::string& id : ids)
        EXPECT_TRUE(bundle.hasKey(CStringUtf8(id))) << id;
    EXPECT_TRUE(bundle.getText("common-string.ask-install-new-version").contains("%1"));
}

// The card texts of lists and results: a value for every rank (the rummy joker too) and every
// suit; their German twins are checked with every key above.
TEST(Content, EveryCardRankAndSuitHasItsText)
{
    CLocalizedStringBundle bundle;
    bundle.load(guitest::utf8(contentDir() + "/strings.txt"));
    for (int rank = 0; rank <= 13; ++rank)
        EXPECT_TRUE(bundle.hasKey(CStringUtf8("card.value.") + Poker::rankShortNameRaw(rank))) << rank;
    for (int suit = 0; suit <= 3; ++suit)
        EXPECT_TRUE(bundle.hasKey(CStringUtf8("card.suit.") + Poker::suitName(suit))) << suit;
}

// The German texts address the player one way, as "Sie": no "du" form beside it.
TEST(Content, TheGermanTextsAddressThePlayerAsSie)
{
    const QRegularExpression duForm(
        "\\b(du|dich|dir|dein|deine|deinen|deinem|deiner|deines|kannst|hast|bist|möchtest|willst|spielst)\\b",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    int checked = 0;
    for (const QString& name : filesBelow(sourceDir() + "/client_cpp/content"))
    {
        if (QFileInfo(name).fileName() != "strings.txt")
            continue;
        const QStringList lines =
            QString::fromUtf8(readAll(sourceDir() + "/client_cpp/content/" + name)).split('\n');
        for (const QString& line : lines)
        {
            const int separator = line.indexOf(":=");
            if (separator < 0 || !line.left(separator).endsWith(".de"))
                continue;
            ++checked;
            EXPECT_FALSE(duForm.match(line.mid(separator + 2)).hasMatch())
                << name.toStdString() << ": " << line.toStdString();
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(Content, NoBinaryFileLiesInTheSourceTree)
{
    const QSet<QString> binaryExtensions{"png", "wav", "jpg", "jpeg", "gif", "bmp", "ico",
                                         "ogg", "mp3", "ttf", "otf",  "zip", "webp"};
    int checked = 0;
    for (const char* folder : {"/client_cpp/content", "/client_cpp/tools"})
        for (const QString& name : filesBelow(sourceDir() + folder))
        {
            ++checked;
            const QByteArray bytes = readAll(sourceDir() + folder + "/" + name);
            EXPECT_FALSE(binaryExtensions.contains(QFileInfo(name).suffix().toLower())) << name.toStdString();
            EXPECT_FALSE(bytes.contains('\0')) << name.toStdString();
            QTextCodec::ConverterState state;
            QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
            EXPECT_EQ(state.invalidChars, 0) << name.toStdString();
        }
    EXPECT_GT(checked, 20);
}

namespace contenttest
{

int runGenerator(const QStringList& arguments, QString* errors = nullptr, QString* report = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(KAV_SKINGEN), arguments);
    // No limit of its own: a loaded machine with the sanitizers takes minutes; the test runner's
    // time-out ends a hang.
    if (!process.waitForFinished(-1))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    if (report)
        *report = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace contenttest

namespace contenttest
{

// The asset list's lines that hold an entry (no comment, no blank line).
QStringList entryLines(const QString& list)
{
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readAll(list)).split('\n'))
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#'))
            lines << line.trimmed();
    return lines;
}

// The first entry of every kind in the list, with the entries whose pictures it composes (those
// whose path starts with one of its values), in the list's order.
QStringList oneEntryOfEachKind(const QStringList& lines)
{
    QSet<QString> kinds;
    QSet<int> chosen;
    for (int i = 0; i < lines.size(); ++i)
    {
        const QStringList words = lines[i].split(' ', Qt::SkipEmptyParts);
        if (words.size() < 2 || kinds.contains(words[0]))
            continue;
        kinds.insert(words[0]);
        chosen.insert(i);
        for (const QString& word : words.mid(2))
        {
            const QString value = word.section('=', 1);
            if (!value.contains('/'))
                continue;
            for (int j = 0; j < lines.size(); ++j)
                if (lines[j].split(' ', Qt::SkipEmptyParts).value(1).startsWith(value))
                    chosen.insert(j);
        }
    }
    QStringList subset;
    for (int i = 0; i < lines.size(); ++i)
        if (chosen.contains(i))
            subset << lines[i];
    return subset;
}

// The lines of a generator's list of what it made ("<key>\t<file>").
QSet<QString> manifestLines(const QString& path)
{
    QSet<QString> lines;
    for (const QString& line : QString::fromUtf8(readAll(path)).split('\n'))
        if (!line.isEmpty())
            lines.insert(line);
    return lines;
}

} // namespace contenttest

// Qt 5.15 converts a large image in parts on its global pool and waits for them on a semaphore
// that it writes after the waiter may have returned (a damaged stack in the generator); on a pool
// thread it converts inline. The generator draws through runOnPoolThread.
TEST(Content, TheGeneratorDrawsOnAPoolThreadWhereLargeImagesConvertInline)
{
    QImage large(2048, 2048, QImage::Format_ARGB32_Premultiplied);
    large.fill(qRgba(10, 20, 30, 128));
    bool onPool = false;
    bool onMain = true;
    int othersBusy = -1;
    QRgb converted = 0;
    const int result = Poker::tools::runOnPoolThread(
        [&]()
        {
            QThreadPool* pool = QThreadPool::globalInstance();
            onPool = pool->contains(QThread::currentThread());
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            const QImage plain = large.convertToFormat(QImage::Format_ARGB32);
            converted = plain.pixel(2047, 2047);
            // No part of the conversion went to another pool thread.
            othersBusy = pool->activeThreadCount() - 1;
            return 7;
        });
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(onPool);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(othersBusy, 0);
    EXPECT_EQ(qAlpha(converted), 128);
    EXPECT_NEAR(qBlue(converted), 60, 1);
    // Called from a pool thread it runs there.
    EXPECT_EQ(Poker::tools::runOnPoolThread(
                  []()
                  {
                      return QThreadPool::globalInstance()->contains(QThread::currentThread())
                                 ? Poker::tools::runOnPoolThread([]() { return 3; })
                                 : -1;
                  }),
              3);
}

TEST(Content, TwoGeneratorRunsGiveIdenticalBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = sourceDir() + "/client_cpp/content";
    // The build's own run of the whole list left what it made beside the folder: the folder holds
    // that set, nothing stale and nothing missing.
    const QSet<QString> built = manifestLines(contentDir() + ".skingen");
    QStringList listed;
    for (const QString& line : built)
        listed << line.section('\t', 1);
    listed.sort();
    listed.removeDuplicates();
    EXPECT_EQ(listed, filesBelow(contentDir()));

    // A second run of the same generator over one entry of every kind (and the pictures those
    // compose) gives the bytes of the build's run, for the same entries.
    const QStringList lines = entryLines(source + "/assets.list");
    const QStringList subset = oneEntryOfEachKind(lines);
    QSet<QString> kinds;
    for (const QString& line : lines)
        kinds.insert(line.section(' ', 0, 0));
    QSet<QString> subsetKinds;
    for (const QString& line : subset)
        subsetKinds.insert(line.section(' ', 0, 0));
    ASSERT_EQ(subsetKinds, kinds);
    ASSERT_LT(subset.size(), lines.size() / 4) << "the subset is meant to be small";
    {
        QFile file(dir.path() + "/list");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(subset.join('\n').toUtf8() + '\n');
    }
    ASSERT_EQ(runGenerator({"--list", dir.path() + "/list", source, dir.path() + "/a"}), 0);
    const QStringList a = filesBelow(dir.path() + "/a");
    ASSERT_GT(a.size(), subset.size());
    for (const QString& name : a)
        ASSERT_EQ(readAll(dir.path() + "/a/" + name), readAll(contentDir() + "/" + name))
            << name.toStdString();
    // The same generator keys each entry as the build's run did.
    const QSet<QString> made = manifestLines(dir.path() + "/a.skingen");
    EXPECT_TRUE(built.contains(made)) << "entries keyed otherwise than by the build's run";

    // A rerun over its own output rewrites nothing: the times stay.
    const QString felt = dir.path() + "/a/skins/felt/base/felt.png";
    ASSERT_TRUE(QFileInfo(felt).isFile());
    const QDateTime old = QFileInfo(felt).lastModified().addSecs(-100);
    {
        QFile file(felt);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(runGenerator({"--list", dir.path() + "/list", source, dir.path() + "/a"}), 0);
    EXPECT_EQ(QFileInfo(felt).lastModified(), old);
}

TEST(Content, ARerunDrawsOnlyChangedEntriesAndRemovesTheFilesOfGoneOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + "/src");
    const auto run = [&](const QByteArray& list)
    {
        QFile file(dir.path() + "/list");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(list);
        file.close();
        QString report;
        EXPECT_EQ(runGenerator({"--list", dir.path() + "/list", dir.path() + "/src", dir.path() + "/content"},
                               nullptr, &report),
                  0);
        return report.toStdString();
    };
    EXPECT_EQ(run("chip a.png w=8 h=8\nchip b.png w=8 h=8\ntone c.wav\n"),
              "skingen: 5 files, 3 entries drawn, 5 written, 0 removed");
    EXPECT_EQ(run("chip a.png w=8 h=8\nchip b.png w=8 h=8\ntone c.wav\n"),
              "skingen: 5 files, 0 entries drawn, 0 written, 0 removed");
    // One entry changed, one gone: the other's files stay untouched.
    EXPECT_EQ(run("chip a.png w=8 h=8 color=#ff0000\ntone c.wav\n"),
              "skingen: 3 files, 1 entries drawn, 2 written, 2 removed");
    EXPECT_EQ(filesBelow(dir.path() + "/content"), QStringList({"a.png", "a@2x.png", "c.wav"}));
    // A file deleted by hand is drawn again.
    QFile::remove(dir.path() + "/content/c.wav");
    EXPECT_EQ(run("chip a.png w=8 h=8 color=#ff0000\ntone c.wav\n"),
              "skingen: 3 files, 1 entries drawn, 1 written, 0 removed");
}

TEST(Content, TheGeneratorRefusesPathsThatLeaveTheContentFolder)
{
    struct Case
    {
        const char* line;
        bool accepted;
    };
    const Case cases[] = {
        {"chip img/chip.png w=8 h=8", true},           {"chip ../chip.png w=8 h=8", false},
        {"chip /tmp/chip.png w=8 h=8", false},         {"chip img/../../chip.png w=8 h=8", false},
        {"tone sounds/../../../x.wav", false},         {"cards ../faces/ w=8 h=8", false},
        {"chip img\\..\\..\\chip.png w=8 h=8", false}, {"chip img/chip.png w=8 h=8 text=\"open", false},
        {"nonsense img/x.png w=8 h=8", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.path() + "/src");
        QFile list(dir.path() + "/list");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QByteArray(c.line) + "\n");
        list.close();
        QString errors;
        const int rc = runGenerator(
            {"--list", dir.path() + "/list", dir.path() + "/src", dir.path() + "/out/content"}, &errors);
        EXPECT_EQ(rc == 0, c.accepted) << errors.toStdString();
        // Nothing lands beside the content folder or above it.
        QStringList outside = filesBelow(dir.path());
        outside.removeAll("list");
        if (c.accepted)
            EXPECT_EQ(outside, QStringList({"out/content.skingen", "out/content/img/chip.png",
                                            "out/content/img/chip@2x.png"}));
        else
        {
            EXPECT_TRUE(outside.isEmpty()) << outside.join(",").toStdString();
            EXPECT_FALSE(errors.isEmpty());
        }
    }
}

TEST(Content, AFreshInstallationFromTheBundleContentStartsInBothLanguages)
{
    // The program's folder holds the bundle content beside it.
    Poker::cc::setAppFolder(guitest::utf8(QFileInfo(contentDir()).path()));
    const QString bundle = guitest::qt(Poker::cc::getBundleContentDir());
    Poker::cc::setAppFolder(CStringUtf8());
    ASSERT_EQ(QDir(bundle).absolutePath(), QDir(contentDir()).absolutePath());

    // Installed as the start-up does: every file copied into an empty content folder.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString content = home.path() + "/content/";
    for (const QString& name : filesBelow(bundle))
    {
        QDir().mkpath(QFileInfo(content + name).path());
        ASSERT_TRUE(guitest::copyFileUnsynced(bundle + "/" + name, content + name)) << name.toStdString();
    }
    ASSERT_TRUE(QFileInfo::exists(content + "Loader.ini"));

    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        CLocalizedStringBundle& process = CLocalizedStringBundle::instance();
        process.load(guitest::utf8(content + "strings.txt"));
        process.setSuffix(language);
        guitest::takeLog();
        ASSERT_NO_THROW(loadSkins(guitest::utf8(content), language));
        const std::string log = guitest::takeLog();
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
        for (CSkinsHolder* holder : CSkinsHolder::allHolders())
        {
            ASSERT_GE(holder->skins().size(), 1u);
            EXPECT_EQ(holder->skins()[0].m_title, "Base");
        }
        EXPECT_TRUE(CClientBackgroundSkinsManager::instance().m_loaded);
        const std::vector<CSkinsManagerBase*> managers = {
            &CClientSkinsManager::instance(),
            CClientTableSkinsManager::instance().getManager(0),
            CClientTableBackgroundSkinsManager::instance().getManager(0),
            CClientFeltSkinsManager::instance().getManager(0),
            CClientCardsSkinsManager::instance().getManager(0),
            CClientCardBackSkinsManager::instance().getManager(0)};
        for (CSkinsManagerBase* manager : managers)
        {
            ASSERT_NE(manager, nullptr);
            EXPECT_TRUE(guitest::qt(manager->skinPath()).startsWith(content + "skins/"));
            EXPECT_EQ(manager->m_strings.getText("dlg.skin.name"), *language ? "Basis" : "Base");
        }
        const bool german = *language != 0;
        EXPECT_EQ(CClientSkinsManager::instance().m_strings.getText("demo.btn-cancel"),
                  german ? "Abbrechen" : "Cancel");
        EXPECT_EQ(process.getText("language.deutsch"), german ? "Deutsch" : "German");
        EXPECT_EQ(process.getText("common-format.month.full.3"), german ? "März" : "March");
    }
    CLocalizedStringBundle::instance().setSuffix("");
    CLocalizedStringBundle::instance().loadLines({});
}

TEST(Content, TheLoadersReadTheSharedNodesOfTheBaseSkins)
{
    const QString content = contentDir() + "/";
    CLocalizedStringBundle::instance().load(guitest::utf8(content + "strings.txt"));
    loadSkins(guitest::utf8(content), "");
    CResLoader& client = CClientSkinsManager::instance().m_resLoader;

    // The text lists, through their "rpath".
    struct ListCase
    {
        const char* type;
        size_t least;
        const char* main;
    };
    for (const ListCase& c : {ListCase{"countries", 10, "[DE]"}, ListCase{"paymentsystems", 3, ""},
                              ListCase{"table-info", 3, ""}})
    {
        std::vector<CStringUtf8> list;
        CStringUtf8 main;
        ASSERT_NO_THROW(client.loadTextList(CStringUtf8("/texts/text[type=") + c.type + "]", list, main))
            << c.type;
        EXPECT_GE(list.size(), c.least) << c.type;
        EXPECT_EQ(main, c.main);
    }

    // The 26 sounds of the scheme, resolved as the sound providers do.
    int sounds = 0;
    for (const char* folder : {"/sounds/actions", "/sounds"})
    {
        lum::base::xml::CXmlElemList entries;
        client.getNode(folder).children("sound", entries);
        for (const lum::base::xml::CXmlElem& entry : entries)
        {
            ++sounds;
            const CStringUtf8 file =
                client.resourcePathOfElement(entry, true) + entry.attribute("sound").value();
            EXPECT_TRUE(QFileInfo(guitest::qt(file)).isFile()) << file.c_str();
        }
    }
    EXPECT_EQ(sounds, 26);

    // Ratings: five levels, each with its name.
    CPlayerRating rating;
    ASSERT_TRUE(rating.load(client, "/rating"));
    CSkinLSImpl texts(&CClientSkinsManager::instance());
    rating.loadTexts(texts);
    EXPECT_EQ(rating.names().size(), 6u);
    EXPECT_EQ(rating.getImage(5, -1).size(), Poker::scl::CSize(80, 16));

    // The flag column has one cell per row of codes; the message-box strip five icons.
    Poker::scl::CImageMatrix flags;
    ASSERT_TRUE(client.loadImageMatrix("/flags", flags, "icons", CStringUtf8()));
    lum::base::xml::CXmlElemList rows;
    client.getNode("/flags/rows").children("row", rows);
    EXPECT_EQ(flags.cols(), 1);
    EXPECT_EQ(static_cast<size_t>(flags.rows()), rows.size());
    Poker::scl::CImageMatrix icons;
    ASSERT_TRUE(client.loadImageMatrix("/message-box/icons", icons, "imgm", CStringUtf8()));
    EXPECT_EQ(icons.cols(), 5);
    EXPECT_EQ(icons.rows(), 1);
    Poker::scl::CImage icon;
    EXPECT_TRUE(client.loadImage("/icon", icon, "img", CStringUtf8()));

    // Avatars: the default picture and the table's boxes.
    CResLoader& table = CClientTableSkinsManager::instance().getManager(0)->m_resLoader;
    Poker::scl::CImage avatar;
    loadDefaultAvatar(avatar, table);
    EXPECT_FALSE(avatar.isEmpty());
    Poker::scl::CPosition box;
    ASSERT_TRUE(table.getPosition("/table/tablegraphics/avatars", box, "own-avatar-min-size"));
    EXPECT_EQ(box.width, 64);

    // The felt's variants: a 16:9 screen scaled to twice the design size takes the largest
    // 16:9 picture.
    CResLoader& felt = CClientFeltSkinsManager::instance().getManager(0)->m_resLoader;
    felt.setAspectRatioKind(4);
    felt.setScaling(Poker::scl::CSize(800, 450), Poker::scl::CSize(1600, 900));
    Poker::scl::CImage picture;
    bool converted = false;
    Poker::scl::CSize described;
    ASSERT_TRUE(
        felt.loadImageElement(felt.getNode("/felt/img"), picture, converted, described, CStringUtf8(), 1, 1));
    EXPECT_TRUE(converted);
    EXPECT_EQ(picture.size(), Poker::scl::CSize(1600, 900));
    felt.resetScaling();
    felt.setAspectRatioKind(0);
}
