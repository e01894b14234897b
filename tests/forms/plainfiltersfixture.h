#pragma once
// The plain filter panels' tests: the kit's client skin copied into a test folder without the
// combined panels' nodes, so that the lobby filter host places the plain panels; their
// pop-ups opened through the panels' buttons.

#include "filtersfixture.h"
#include "../support/filecopy.h"

#include "forms/view_filters_extended/optionpanels.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace formstest
{

// Copies the kit's client skin into the folder; each edit runs on res.xml before it is written.
inline bool copyKitSkin(const QString& target, const std::vector<std::function<void(QByteArray&)>>& edits)
{
    const QString source = QStringLiteral(KAV_CONTENT_DIR "/skins/client/base");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString relative = QDir(source).relativeFilePath(path);
        const QString to = target + "/" + relative;
        QDir().mkpath(QFileInfo(to).path());
        if (relative == "res.xml")
        {
            QFile in(path);
            QFile out(to);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            QByteArray xml = in.readAll();
            for (const auto& edit : edits)
                edit(xml);
            out.write(xml);
        }
        else if (!guitest::copyFileUnsynced(path, to))
            return false;
    }
    return true;
}

// Removes the element <name>...</name> (its first occurrence) from the XML text.
inline void dropElement(QByteArray& xml, const char* name)
{
    const QByteArray open = QByteArray("<") + name + ">";
    const QByteArray close = QByteArray("</") + name + ">";
    const int from = xml.indexOf(open);
    const int to = xml.indexOf(close, from);
    if (from >= 0 && to > from)
        xml.remove(from, to + close.size() - from);
}

// Answers the modal boxes that come up while it lives: each is recorded by its title and text,
// then rejected.
class CModalResponder
{
public:
    CModalResponder()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (!modal)
                                 return;
                             titles.push_back(modal->windowTitle().toStdString());
                             modal->close();
                         });
        m_timer.start();
    }
    std::vector<std::string> titles;

private:
    QTimer m_timer;
};

class PlainFiltersTest : public FilterPanelsTest
{
protected:
    void SetUp() override
    {
        FilterPanelsTest::SetUp();
        useSkin({});
    }
    void TearDown() override
    {
        lobby.reset();
        host.reset();
        m_dir.reset();
        loadKitSkin();
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        FilterPanelsTest::TearDown();
    }
    // The kit without the combined panels, with further edits of res.xml.
    void useSkin(std::vector<std::function<void(QByteArray&)>> edits)
    {
        lobby.reset();
        host.reset();
        m_dir.reset();
        m_dir = std::make_unique<CTestSkinFolder>();
        ASSERT_TRUE(m_dir->isValid());
        edits.insert(edits.begin(),
                     [](QByteArray& xml)
                     {
                         dropElement(xml, "tables_filter_combined_panel");
                         dropElement(xml, "tournaments_filter_combined_panel");
                     });
        ASSERT_TRUE(copyKitSkin(m_dir->path(), edits));
        Poker::gui::CClientSkinsManager::instance().loadSkin(utf8(m_dir->path() + "/"));
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        lobby = std::make_unique<kavtest::CLobbyFilterHost>(*host, &session, &pump);
    }

    template <typename T> T* place(const char* path, Poker::utils::TTFilter* filter)
    {
        const kavtest::CLobbyFilterHost::PanelFactory combined =
            std::string(path) == "/tables_filter_panel"        ? lobby->tablesCombinedFactory(filter)
            : std::string(path) == "/tournaments_filter_panel" ? lobby->tournamentsCombinedFactory(filter)
                                                               : nullptr;
        return dynamic_cast<T*>(lobby->placeFilterPanel(combined, lobby->plainFactory(path, filter)));
    }
    Poker::forms::CTablesFilterPanel* placeCash()
    {
        return place<Poker::forms::CTablesFilterPanel>("/tables_filter_panel", &tables);
    }
    Poker::forms::CTournamentsFilterPanel* placeTournamentsPlain()
    {
        return place<Poker::forms::CTournamentsFilterPanel>("/tournaments_filter_panel", &tournaments);
    }
    Poker::forms::CSitAndGoTournamentsFilterPanel* placeSng()
    {
        return place<Poker::forms::CSitAndGoTournamentsFilterPanel>("/sit_and_go_tournaments_filter_panel",
                                                                    &sng);
    }

    // Clicks the panel's option button; the pop-up it opened.
    template <typename T = Poker::gui::IPokerPanel>
    static T* open(Poker::forms::CPlainFilterPanelBase& panel, const char* button)
    {
        Poker::scl::IButton* b = panel.optionButton(button);
        if (!b)
            return nullptr;
        panel.buttonClicked(b);
        return dynamic_cast<T*>(panel.openedPanel());
    }
    // Waits until the panel's pop-up has left its holder.
    static bool waitClosed(Poker::forms::CPlainFilterPanelBase& panel)
    {
        return QTest::qWaitFor(
            [&panel] { return panel.openedPanel() == nullptr && !panel.hasClosedPopups(); }, 5000);
    }
    // The button's caption shown.
    static std::string caption(Poker::forms::CPlainFilterPanelBase& panel, const char* button)
    {
        Poker::scl::IButton* b = panel.optionButton(button);
        return b ? str(Poker::scl::WIN(b)->text()) : std::string("<none>");
    }

    Poker::utils::TTFilterSitAngGoTournaments sng{"SitAndGoTournaments", false, '_', false, false};
    std::unique_ptr<CTestSkinFolder> m_dir;
};

} // namespace formstest
