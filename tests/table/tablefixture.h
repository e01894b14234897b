#pragma once
// What the table model's tests share: the stores and clock of the recording data model with the
// table fixtures, currencies, the player's options (whose "ConvertTableFundsToBB" the money texts
// follow), skin texts of a test skin, a resource loader over a given layout and the log.

#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "supportclock.h"
#include "tablefixtures.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "table/cgamedatahelper.h"

#include "lum/logging/cloggingmanager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tabletest
{

using lum::base::CStringUtf8;

inline std::string str(const CStringUtf8& text)
{
    return text.toStdString();
}

// The log lines written since the last call.
inline std::string takeLog()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

// Skin texts of the tests' own.
class CTestSkinTexts : public Poker::gui::CSkinLS
{
public:
    explicit CTestSkinTexts(const std::vector<CStringUtf8>& lines) { m_bundle.loadLines(lines); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_bundle; }

private:
    mutable Poker::CLocalizedStringBundle m_bundle;
};

// A resource loader over one layout document.
class CLayout
{
public:
    explicit CLayout(const char* xml)
    {
        const QString path = m_dir.path() + "/res.xml";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(xml);
        file.close();
        m_loader.loadDocument(CStringUtf8(path.toUtf8().constData()));
    }
    const Poker::gui::CResLoader& loader() const { return m_loader; }

private:
    QTemporaryDir m_dir;
    Poker::gui::CResFSDataProviderWithNLS m_provider;
    Poker::gui::CResLoader m_loader{&m_provider, nullptr};
};

class TableModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.install();
        Poker::gui::CGameDataHelperBase::setOptionsSource(&m_options);
        Poker::CLocalizedStringBundle::instance().loadLines(
            {"dlg.table.tablegraphics.high-combination:=High: %1",
             "dlg.table.tablegraphics.low-combination:=Low: %1",
             "dlg.table.tablegraphics.low-combination-badugi:=Badugi: %1",
             "dlg.table.tablegraphics.low-combination-razz:=Razz: %1",
             "dlg.table.tablegraphics.low-combination-27tripledraw:=2-7: %1",
             "common-string.table-stakes-chinese-fmt-ext:=%1 per point",
             "dlg.table.window-caption.chinese-unit-limit:=, limit %1 points",
             "dlg.table.tablegraphics.bounty-info:=Bounty: %1",
             "dlg.table.tablegraphics.bounty-progressive-knockout-info:=Knock-out: %1 now, %2 on the head"});
        takeLog();
    }
    void TearDown() override
    {
        Poker::gui::CGameDataHelperBase::setOptionsSource(nullptr);
        Poker::CLocalizedStringBundle::instance().loadLines({});
        m_model.uninstall();
    }

    // Ends the drawing state's sharing: the helper draws the given state from now on.
    static void draw(Poker::gui::CGameDataHelperBase& helper, const Poker::CClientGameStateBase& state)
    {
        helper.setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }

    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CTestCurrencies m_currencies;
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    CTestSkinTexts m_skin{{"common-string.table-stakes-fmt:=%1/%2",
                           "common-string.table-stakes-ante-only-fmt:=Ante %1",
                           "dlg.table.window-caption.base.mixed-table:=%1 %2 (%3/%4)",
                           "dlg.table.window-caption.base.mixed-table.last:=%1 %2 (%3/%4, next: %5)",
                           "dlg.table.tablegraphics.hand-current-val:=Hand #%1"}};
};

} // namespace tabletest
