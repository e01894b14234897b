#pragma once

#include "utils/widgetutils.h"
#include <QString>
#include <string>
#include <vector>

namespace kavtest
{
// An open-file dialog that records each call ("caption|folder|filter|selectedFilter") and
// answers `answer` (empty: the player cancelled). Installed while it lives.
class CRecordingFileDialog : public Poker::utils::IFileDialog
{
public:
    CRecordingFileDialog() { Poker::utils::setFileDialog(this); }
    ~CRecordingFileDialog() override { Poker::utils::setFileDialog(nullptr); }
    CRecordingFileDialog(const CRecordingFileDialog&) = delete;
    CRecordingFileDialog& operator=(const CRecordingFileDialog&) = delete;

    QString getOpenFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter,
                            const QString& selectedFilter) override
    {
        calls.push_back((caption + "|" + folder + "|" + filter + "|" + selectedFilter).toStdString());
        return answer;
    }

    // Folder choices are recorded as "caption|folder" and answered with folderAnswer.
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& folder) override
    {
        folderCalls.push_back((caption + "|" + folder).toStdString());
        return folderAnswer;
    }
    QString answer;
    std::vector<std::string> calls;
    QString folderAnswer;
    std::vector<std::string> folderCalls;
};
} // namespace kavtest
