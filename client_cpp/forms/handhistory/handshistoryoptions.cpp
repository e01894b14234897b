/*
 * Holds the rules for the hand history folder and the number of days, and stores the chosen
 * options. A dialog gets its proposed folder from shownHandsHistoryFolder, checks input with
 * ensureHandsHistoryFolder and parseHandsHistoryDays, and then stores it with
 * storeHandsHistoryOptions. Storing checks nothing itself, so the checks have to come first.
 */
#include "forms/handhistory/handshistoryoptions.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/settings/cappsettings.h"
#include "utils/widgetutils.h"

#include "lum/base/eexception.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include <climits>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

CFolderBrowser& folderBrowser()
{
    static CFolderBrowser browser;
    return browser;
}

} // namespace

bool defaultHandsHistoryFolder(const CStringUtf8& folderName, CStringUtf8& folder)
{
    CStringUtf8 documents;
    if (!utils::documentsFolder(documents))
        return false;
    if (!documents.endsWith("/"))
        documents += "/";
    // Documents in "/home/u/Documents" and the folder name "Ann" give "/home/u/Documents/Kav
    // Poker/Ann/". On failure the function returns before this line and leaves the output
    // untouched.
    folder = documents + "Kav Poker/" + folderName + "/";
    return true;
}

QString shownHandsHistoryFolder(cdm::CClientDataModel& model, const CStringUtf8& folderName, QWidget* parent)
{
    CStringUtf8 folder = model.getHandHistoryBaseFolder();
    // The default is worked out only when no folder is stored, so a missing Documents folder does
    // not matter to a user who has chosen one.
    if (folder.empty() && !defaultHandsHistoryFolder(folderName, folder))
    {
        QMessageBox::critical(parent, "Kav Poker", "Can't Locate Documents Folder!");
        return QString();
    }
    return QDir::toNativeSeparators(QString::fromUtf8(folder.c_str()));
}

bool ensureHandsHistoryFolder(const QString& folder)
{
    if (folder.isEmpty())
        return true;
    return QDir(folder).exists() || QDir().mkpath(folder);
}

bool parseHandsHistoryDays(const CStringUtf8& text, int& days)
{
    if (text.empty())
        return false;
    try
    {
        // Reading into 64 bits lets 2147483648 arrive intact and be refused by the range test,
        // instead of wrapping in the cast to int. Text that is not a number ends in the catch
        // below, and days keeps its old value whenever the result is false.
        const int64_t value = text.toInt64();
        if (value < 1 || value > INT_MAX)
            return false;
        days = static_cast<int>(value);
        return true;
    }
    catch (const lum::base::EException&)
    {
        return false;
    }
}

void storeHandsHistoryOptions(cdm::CClientDataModel& model, bool save, const CStringUtf8& folder, int days)
{
    // The model gets the values for the running program, the settings store keeps them under three
    // keys; both must receive the same ones.
    model.setHandHistorySettings(save, folder, days);
    cc::CAppSettings settings;
    settings.setBool("SaveHandsHistory", save);
    settings.setString("HandsHistoryDir", folder);
    settings.setInt("HandsHistoryDays", days);
}

void setHandsHistoryFolderBrowser(CFolderBrowser browser)
{
    folderBrowser() = std::move(browser);
}

void browseHandsHistoryFolder(const QString& folder)
{
    if (folderBrowser())
        folderBrowser()(folder);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace Poker::forms
