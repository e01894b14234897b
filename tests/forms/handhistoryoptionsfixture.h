#pragma once
// The hand-history options dialogs' tests: a temporary settings store and home (the Documents
// folder inside it), a data model without its thread holding the options as the manager's start
// leaves them, scripted folder choices, a recorded file browser and a message-box responder.

#include "messageboxresponder.h"
#include "recordingfiledialog.h"
#include "tempsettings.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/handhistory/handshistoryoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace handhistoryoptionstest
{

inline Poker::cdm::CDataModelSeams noThread()
{
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    return seams;
}

class HandsHistoryOptionsTest : public ::testing::Test
{
protected:
    HandsHistoryOptionsTest()
        : m_model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), noThread()), m_pump(&m_model, false)
    {
        m_model.setHandHistorySettings(false, lum::base::CStringUtf8(), 30);
        Poker::forms::setHandsHistoryFolderBrowser([this](const QString& folder)
                                                   { m_browsed.push_back(folder); });
    }
    ~HandsHistoryOptionsTest() override
    {
        Poker::forms::setHandsHistoryFolderBrowser({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString documents() const
    {
        return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    }
    static bool stored(const char* key) { return Poker::cc::CAppSettings().contains(key); }

    Poker::testsupport::CTempSettings m_settings;
    Poker::cdm::CClientDataModel m_model;
    Poker::cc::CNotificationPump m_pump;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    kavtest::CRecordingFileDialog m_files;
    std::vector<QString> m_browsed;
};

} // namespace handhistoryoptionstest
