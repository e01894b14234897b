#pragma once

#include "lum/base/cstringutf8.h"

#include <QString>

#include <functional>

class QWidget;

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::forms
{

// What both hand-history options dialogs share: the proposed folder, the folder checks, the days
// rule, storing, and the folder's file browser.

// Documents/"Kav Poker"/<folderName>/ ('/' separators); false when the platform has no Documents
// folder.
bool defaultHandsHistoryFolder(const lum::base::CStringUtf8& folderName, lum::base::CStringUtf8& folder);
// The stored folder, or the proposed one when none is stored; native separators. Shows the fixed
// message when there is no Documents folder and gives an empty text.
QString shownHandsHistoryFolder(cdm::CClientDataModel& model, const lum::base::CStringUtf8& folderName,
                                QWidget* parent);
// An existing folder, or one made with its missing parents; false when that fails. An empty
// path is no folder to make.
bool ensureHandsHistoryFolder(const QString& folder);
// The days typed in the skinned dialog: a decimal number 1..2147483647, leading white space
// allowed, nothing after the digits.
bool parseHandsHistoryDays(const lum::base::CStringUtf8& text, int& days);
// The data model and the settings store together.
void storeHandsHistoryOptions(cdm::CClientDataModel& model, bool save, const lum::base::CStringUtf8& folder,
                              int days);

// Shows a folder in the system's file browser; tests install their own (an empty function
// restores the desktop's).
using CFolderBrowser = std::function<void(const QString& folder)>;
void setHandsHistoryFolderBrowser(CFolderBrowser browser);
void browseHandsHistoryFolder(const QString& folder);

} // namespace Poker::forms
