// The string scan: every string id the skins' layouts name (their "text" and "title" attributes)
// and every whole id the program's sources name has an English and a German text in the content's
// string files, and no German text lacks its English one. A failure lists the ids.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace stringscantest
{

namespace
{

QString sourceDir()
{
    return QString::fromUtf8(KAV_TEST_SOURCE_DIR);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every id of the content's string files (English ids and their ".de" twins alike).
std::set<QString> contentIds()
{
    std::set<QString> ids;
    QDirIterator it(sourceDir() + "/client_cpp/content", {"strings.txt"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        for (const QByteArray& line : readAll(it.next()).split('\n'))
            if (line.contains(":="))
                ids.insert(QString::fromUtf8(line.left(line.indexOf(":="))));
    return ids;
}

// The first parts of the ids the string files hold ("dlg", "common-string", "pa"): a literal of
// the sources that starts with one of them and a dot is a string id.
std::set<QString> idFamilies(const std::set<QString>& ids)
{
    std::set<QString> families;
    for (const QString& id : ids)
        if (id.contains('.'))
            families.insert(id.left(id.indexOf('.')));
    return families;
}

// Where an id is named: its first file and line, relative to the source folder.
using CUses = std::map<QString, QString>;

void note(CUses& uses, const QString& id, const QString& path, int line)
{
    uses.emplace(id, QDir(sourceDir()).relativeFilePath(path) + ":" + QString::number(line));
}

// The ids the skins' layouts name in their "text" and "title" attributes.
CUses layoutIds()
{
    CUses uses;
    const QRegularExpression attribute(
        QStringLiteral(R"re(\b(?:text|title)="([a-z][a-z0-9-]*(?:\.[a-z0-9_-]+)+)")re"));
    QDirIterator it(sourceDir() + "/client_cpp/content/skins", {"*.xml"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        int number = 0;
        for (const QByteArray& line : readAll(path).split('\n'))
        {
            ++number;
            auto match = attribute.globalMatch(QString::fromUtf8(line));
            while (match.hasNext())
            {
                const QString id = match.next().captured(1);
                if (!id.endsWith(".txt") && !id.endsWith(".xml") && !id.endsWith(".png"))
                    note(uses, id, path, number);
            }
        }
    }
    return uses;
}

// Ids the program takes only when the skin has them (it asks first, or falls back to another
// text), and starts of ids it completes at run time: no text of their own is needed.
const char* const kOptionalIds[] = {
    // Asked with hasText, else the general form.
    "common-format.date-time-period-days-no-mins", "common-format.date-time-period-days-no-secs",
    "common-format.date-time-period-no-days-no-secs", "common-format.date-time-period-no-days-only-hours",
    "common-format.date-time-period-no-hours-only-mins", "common-format.date-time-period-now",
    "common-format.date-time-period-only-days", "common-string.only.btn-back",
    "dlg.mainlobby.btn-goto-tournament-lobby-alt", "dlg.mainlobby.player-balance-available-label",
    "dlg.mainlobby.player-balance-ingame-label", "dlg.mainlobby.player-balance-total-label",
    "dlg.table.btn-cascade-tables-chinese", "dlg.table.btn-layout-tables-chinese",
    "dlg.table.btn-tile-tables-chinese", "dlg.table.rebuy-or-addon-shure",
    "dlg.table.title.rebuy-or-addon-shure", "dlg.tournament-info.addon-fee", "dlg.tournament-info.rebuy-fee",
    "dlg.tournament-lobby.lbl-rebuy-tip-row-new-mul", "dlg.tournament-lobby.lbl-rebuy-tip-row-new-one",
    "dlg.tournament-lobby.lbl-rebuy-tip-row-new-unl",
    // Starts of ids: a number or a part follows.
    "dlg.buy-real-money", "dlg.out-real-money", "dlg.new-account.how-hear", "dlg.skinsmanager.chk-felt-skin",
    "dlg.skinsmanager.chk-table-skin", "dlg.verification.st-document", "common-value.rating_",
    "common-value.subrating_", "gt.all",
    // The panel's own caption ids stand in for these.
    "dlg.select-skin-panel.st-background", "dlg.select-skin-panel.st-card-back",
    "dlg.select-skin-panel.st-card-face",
    // Texts of failures written to the log or carried in an exception, never shown.
    "error-message.cant-determine-appserver", "error-message.cant-determine-table",
    "error-message.merge-unknown", "error-message.try-delete-server"};

// The whole ids the program's sources name as literals: a family's name, a dot and more, not ending
// in a dot or a dash (those are the starts of ids put together at run time).
CUses programIds(const std::set<QString>& families)
{
    CUses uses;
    std::set<QString> asked;
    const QRegularExpression literal(
        QStringLiteral(R"re("([A-Za-z][A-Za-z0-9-]*\.[A-Za-z0-9._-]*[A-Za-z0-9_])")re"));
    QDirIterator it(sourceDir() + "/client_cpp", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        // The skin generator draws pictures; the hand-history writer's words are fixed English.
        if (path.contains("/client_cpp/tools/") || path.endsWith("/chandhistorynames.cpp"))
            continue;
        int number = 0;
        for (const QByteArray& line : readAll(path).split('\n'))
        {
            ++number;
            auto match = literal.globalMatch(QString::fromUtf8(line));
            while (match.hasNext())
            {
                const QRegularExpressionMatch found = match.next();
                const QString id = found.captured(1);
                // An id asked for with hasText anywhere is optional.
                const QString text = QString::fromUtf8(line);
                if (families.count(id.left(id.indexOf('.'))) == 0 ||
                    std::count(std::begin(kOptionalIds), std::end(kOptionalIds), id.toStdString()) != 0)
                    continue;
                if (text.contains("hasText(") || text.contains("hasKey("))
                    asked.insert(id);
                else
                    note(uses, id, path, number);
            }
        }
    }
    for (const QString& id : asked)
        uses.erase(id);
    return uses;
}

// The ids without an English or a German text, one line each with where it is named.
std::string untranslated(const CUses& uses, const std::set<QString>& ids)
{
    std::string lines;
    for (const auto& [id, where] : uses)
    {
        const bool english = ids.count(id) != 0;
        const bool german = ids.count(id + ".de") != 0;
        if (!english || !german)
            lines += "  " + id.toStdString() +
                     (english  ? " (no German)"
                      : german ? " (no English)"
                               : " (no text)") +
                     " at " + where.toStdString() + "\n";
    }
    return lines;
}

} // namespace

TEST(StringScan, EveryIdTheSkinsLayoutsNameHasItsEnglishAndGermanText)
{
    const std::set<QString> ids = contentIds();
    ASSERT_GT(ids.size(), 1000u);
    const CUses uses = layoutIds();
    ASSERT_FALSE(uses.empty());
    EXPECT_EQ(untranslated(uses, ids), "") << "ids the layouts name without a text";
}

TEST(StringScan, EveryIdTheProgramNamesHasItsEnglishAndGermanText)
{
    const std::set<QString> ids = contentIds();
    const CUses uses = programIds(idFamilies(ids));
    ASSERT_GT(uses.size(), 1000u);
    EXPECT_EQ(untranslated(uses, ids), "") << "ids the program names without a text";
}

TEST(StringScan, NoGermanTextLacksItsEnglishOne)
{
    const std::set<QString> ids = contentIds();
    std::string lines;
    for (const QString& id : ids)
        if (id.endsWith(".de") && ids.count(id.left(id.size() - 3)) == 0)
            lines += "  " + id.toStdString() + "\n";
    EXPECT_EQ(lines, "") << "German texts without an English one";
}

// One name per thing: the texts of ids that name different things differ, in both languages (a
// German "Abmelden" for both Log out and Unregister, "Anmelden" for both Log in and Register, left
// the player guessing which button did what).
TEST(StringScan, DifferentThingsHaveDifferentNames)
{
    std::map<QString, QString> texts;
    QDirIterator it(sourceDir() + "/client_cpp/content", {"strings.txt"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        for (const QByteArray& line : readAll(it.next()).split('\n'))
            if (line.contains(":="))
                texts[QString::fromUtf8(line.left(line.indexOf(":=")))] =
                    QString::fromUtf8(line.mid(line.indexOf(":=") + 2)).trimmed();
    const std::pair<const char*, const char*> apart[] = {
        {"dlg.mainlobby.btn-logout", "dlg.mainlobby.btn-unregister-from-tournament"},
        {"dlg.mainlobby.btn-logout", "dlg.tournament-lobby.btn-unregister"},
        {"dlg.mainlobby.menu.lobby.logout", "dlg.tournament-lobby.btn-unregister"},
        {"dlg.account-panel.btn-logout", "dlg.mainlobby.btn-unregister-from-tournament"},
        {"dlg.unregister-from-tournaments.log-out.caption", "dlg.tournament-lobby.btn-unregister"},
        {"dlg.mainlobby.btn-login", "dlg.mainlobby.btn-register-for-tournament"},
        {"common-string.button.login", "dlg.tournament-lobby.btn-register"},
    };
    std::string lines;
    for (const auto& [a, b] : apart)
        for (const char* language : {"", ".de"})
        {
            const QString first = texts[QString(a) + language];
            const QString second = texts[QString(b) + language];
            if (first.isEmpty() || first == second)
                lines += std::string("  ") + a + language + " and " + b + language + ": \"" +
                         first.toStdString() + "\"\n";
        }
    EXPECT_EQ(lines, "") << "ids of different things with one text";
}

} // namespace stringscantest
