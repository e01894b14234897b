/*
 * Supplies the form tests with a tables list and a tabbed panel, each built on either panel back
 * end, and with a small skin drawn at run time. The two make functions choose the back end by
 * number and return a plain interface, so a test need not name the template type. Tests set the
 * public fields of that interface, and the overrides read them when the bases call in. For the
 * tabbed panel, create a CTestSkinFolder first, then call loadTabsSkin() on its path, then make
 * the panel. Pages and panel write to one shared log.
 */
#pragma once
// The panels the tests derive from the bases: a tables list searching by name, and a
// tabbed panel of plain tab panels on a test skin.

#include "forms/tournamentlobby/ctableslistpanelbaseimpl.h"
#include "formsfixture.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/table/ctableinfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace formstest
{

// The tables list of the tests: the records given, narrowed to the names holding the search
// text; the bases' options settable.
class ITestTablesList
{
public:
    // Virtual, because the caller gets the panel as this interface and deletes it through the same
    // pointer.
    virtual ~ITestTablesList() = default;
    virtual Poker::forms::ITablesListPanelBase& base() = 0;
    virtual Poker::gui::IPokerPanel* panel() = 0;
    // The records behind the list. They are copied into the panel only by reloadTables(), so a
    // change here shows after the next reload.
    std::vector<Poker::CTableInfo> source;
    int gameType = 0;
    bool money = false;
    bool playersOnly = false;
    // The search texts in the order they came in, empty ones included.
    std::vector<std::string> searches;
    // Already 1 after construction, since the constructor fills the list through reloadTables().
    // Compare with an earlier value rather than with 0.
    int reloads = 0;
};

// T is the panel class of the back end. The list inherits the code under test from the base
// template and the knobs for the tests from the interface, so both are one object.
template <typename T>
class CTestTablesList : public Poker::forms::CTablesListPanelBaseImpl<T>, public ITestTablesList
{
public:
    using Base = Poker::forms::CTablesListPanelBaseImpl<T>;
    CTestTablesList(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                    std::vector<Poker::CTableInfo> tables)
        : Base(session, pump)
    {
        // The field belongs to the interface, so it cannot be set in the initializer list. It must
        // be filled before reloadTables() below, which reads it.
        source = std::move(tables);
        Base::m_deleteOnClose = false;
        reloadTables();
    }

    void searchItems(const lum::base::CStringUtf8& text) override
    {
        // Copied by length and not up to the first zero character, so the log keeps the text
        // exactly as it came.
        searches.emplace_back(text.c_str(), text.size());
        auto& tables = Base::m_tables;
        tables.m_vOrder.clear();
        // The order holds indexes into the records, which stay untouched, so a later search can
        // widen the list again. With the names "Alpha", "Beta" and "Alamo", the text "Al" gives
        // the order 0, 2. An empty text keeps each record.
        for (size_t i = 0; i < tables.m_vInfo.size(); ++i)
            if (text.empty() || tables.m_vInfo[i].m_name.contains(text))
                tables.m_vOrder.push_back(i);
        Base::refreshRows();
    }
    void reloadTables() override
    {
        ++reloads;
        Base::m_tables.Clear();
        for (const Poker::CTableInfo& table : source)
            Base::m_tables.add(table);
        // Puts the records in source order and so drops a running search. This relies on Clear()
        // having emptied the order too; otherwise a reload would list the records twice.
        for (size_t i = 0; i < source.size(); ++i)
            Base::m_tables.m_vOrder.push_back(i);
        Base::refreshRows();
    }
    int listGameType() override { return gameType; }
    bool hasMoneyColumn() override { return money; }
    bool showsPlayersOnly() override { return playersOnly; }

    Poker::forms::ITablesListPanelBase& base() override { return *this; }
    Poker::gui::IPokerPanel* panel() override { return this; }

    using Base::m_buyInImages;
    using Base::m_icons;
    using Base::m_spaceBetweenIcons;
    using Base::m_tableThumbs;
    using Base::refreshRows;
};

// Number 1 gives the quick back end and any other number the widget one. The caller owns the
// returned panel.
inline ITestTablesList* makeTablesList(int subsystem, Poker::cdm::IClientSessionState* session,
                                       Poker::cc::CNotificationPump* pump,
                                       std::vector<Poker::CTableInfo> tables)
{
    if (subsystem == 1)
        return new CTestTablesList<Poker::gui::CQuickPokerPanel>(session, pump, std::move(tables));
    return new CTestTablesList<Poker::gui::CWidgetPokerPanel>(session, pump, std::move(tables));
}

// A filled-in cash table in which only the id, the name and the seats differ. The buy-in of 2000
// to 10000 is 20 to 100 big blinds of 100. It is returned by value, so a test can change other
// fields before handing it over.
inline Poker::CTableInfo cashTable(uint32_t id, const char* name, uint64_t seats = 6)
{
    Poker::CTableInfo table;
    table.m_tableId = id;
    table.m_name = name;
    table.m_seats = seats;
    table.m_moneyType = 'R';
    table.m_gameType = 'H';
    table.m_potType = 'U';
    table.m_smallBlind = 50;
    table.m_bigBlind = 100;
    table.m_flags = 0;
    table.m_plrs = 3;
    table.m_hhr = 60;
    table.m_avgPot = 1240;
    table.m_minBuyinAmount = 2000;
    table.m_maxBuyinAmount = 10000;
    return table;
}

} // namespace formstest

#include "forms/tournamentlobby/ctabbedlobbypanelbaseimpl.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

namespace formstest
{

// What the tab pages and the tabbed panel did, in order.
struct CTabsLog
{
    // Entries look like "close Tab 2 0", with the close result last, and "delete Tab 2". Their
    // order tells whether a page was closed before it was deleted.
    std::vector<std::string> events;
    // Counts the requests for a page, including one that was answered with no panel.
    int created = 0;
};

// A tab's page: its title on the page picture of the test skin.
template <typename T> class CTabPage : public T
{
public:
    // The label is made for the same back end as the page. It can ask for the subsystem here
    // because the base T is already constructed by then.
    CTabPage(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, std::string title,
             CTabsLog& log)
        : T(session, pump, nullptr, false), m_title(std::move(title)), m_log(log),
          m_label(Poker::scl::IStatic::createInstance(T::subsystem(), nullptr))
    {
        T::m_deleteOnClose = false;
    }
    ~CTabPage() override
    {
        m_log.events.push_back("delete " + m_title);
        // The label may never have got a window if the skin was not loaded, so this is checked
        // before the window is destroyed. The label object itself is freed afterwards.
        if (Poker::scl::WIN(m_label.get())->isWindow())
            Poker::scl::WIN(m_label.get())->destroyWindow();
    }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    // Names the tab_page element that loadTabsSkin() writes. The two have to be changed together.
    lum::base::CStringUtf8 skinPath() const override { return "/tab_page"; }
    lum::base::CStringUtf8 placementKey() const override { return "/tab_page"; }
    void LoadSkin() override
    {
        T::LoadSkin();
        // The title comes after the base has loaded the page's own skin, and takes its place and
        // font from the title element.
        resLoader().loadStatic(this, -1, "/tab_page/title", 0, m_title.c_str(), *m_label);
    }
    void formClosed(int result) override
    {
        // Logged before the base handles the close, so this entry stands ahead of anything that
        // follows from it.
        m_log.events.push_back("close " + m_title + " " + std::to_string(result));
        T::formClosed(result);
    }
    const std::string& title() const { return m_title; }

private:
    std::string m_title;
    CTabsLog& m_log;
    std::unique_ptr<Poker::scl::IStatic> m_label;
};

// Five tab buttons over "/tabs_test"; the leftmost enabled one is the default.
class ITestTabs
{
public:
    virtual ~ITestTabs() = default;
    virtual Poker::forms::ITabbedLobbyPanelBase& base() = 0;
    virtual Poker::gui::IPokerPanel* panel() = 0;
    virtual Poker::scl::IButton* button(int index) = 0;
    CTabsLog log;
    // Buttons whose tab is another's (button id -> tab id).
    std::vector<std::pair<int, int>> sharedTabs;
    // The id of a button whose page request gets a null panel. The default of -1 matches none, as
    // the ids start at 101.
    int tabWithoutPanel = -1;
};

// Fills in what the tabbed base leaves to its users: the buttons, the default one, the tab behind
// a button and the page for a tab. T is used for the panel and for its pages alike, so both run on
// one back end.
template <typename T> class CTestTabs : public Poker::forms::CTabbedLobbyPanelBaseImpl<T>, public ITestTabs
{
public:
    using Base = Poker::forms::CTabbedLobbyPanelBaseImpl<T>;
    // The five buttons have the ids 101 to 105, while their skin elements are numbered from btn-1
    // to btn-5.
    static constexpr int kFirstId = 101;

    CTestTabs(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : Base(session, pump, nullptr), m_session(session), m_pump(pump)
    {
        Base::m_deleteOnClose = false;
    }
    lum::base::CStringUtf8 skinPath() const override { return "/tabs_test"; }
    void loadButtons() override
    {
        // The buttons are created on the first call only. A repeated call loads the skin into the
        // existing ones, so pointers handed out by button() stay valid.
        if (Base::m_buttons.empty())
            for (int i = 0; i < 5; ++i)
                Base::m_buttons.emplace_back(Poker::scl::IButton::createInstance(T::subsystem(), this));
        for (int i = 0; i < 5; ++i)
            Base::resLoader().loadButton(
                this, kFirstId + i, "/tabs_test/btn-" + lum::base::CStringUtf8::fromInt32(i + 1),
                Poker::scl::kButtonHotImage, "Tab " + lum::base::CStringUtf8::fromInt32(i + 1),
                *Base::m_buttons[size_t(i)]);
    }
    Poker::scl::IButton* defaultButton() override { return Base::leftmostEnabledButton(); }
    int tabIdForButton(int buttonId) override
    {
        // With the pair {103, 101} the third button shows the first button's tab. The first
        // matching pair wins, and a button without a pair has a tab of its own.
        for (const auto& [button, tab] : sharedTabs)
            if (button == buttonId)
                return tab;
        return buttonId;
    }
    Poker::gui::IPokerPanel* createTabPanel(int buttonId) override
    {
        // Counted before the check below, so a tab without a panel adds to the number as well.
        ++log.created;
        if (buttonId == tabWithoutPanel)
            return nullptr;
        // The title is worked out from the id: 103 - 101 + 1 gives "Tab 3", the same text the
        // button has.
        return new CTabPage<T>(m_session, m_pump, "Tab " + std::to_string(buttonId - kFirstId + 1), log);
    }

    Poker::forms::ITabbedLobbyPanelBase& base() override { return *this; }
    Poker::gui::IPokerPanel* panel() override { return this; }
    // The index runs from 0 to 4, and at() throws for a wrong one or when the buttons have not
    // been loaded yet.
    Poker::scl::IButton* button(int index) override { return Base::m_buttons.at(size_t(index)).get(); }

private:
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
};

// Chooses the back end as makeTablesList() does, and the caller owns the result here too.
inline ITestTabs* makeTabs(int subsystem, Poker::cdm::IClientSessionState* session,
                           Poker::cc::CNotificationPump* pump)
{
    if (subsystem == 1)
        return new CTestTabs<Poker::gui::CQuickPokerPanel>(session, pump);
    return new CTestTabs<Poker::gui::CWidgetPokerPanel>(session, pump);
}

// Writes the tabbed panel's test skin (a host, the panel with its tab bar and five buttons,
// and the tab page) into the folder and loads it as the client skin.
inline bool loadTabsSkin(const QString& folder)
{
    QDir dir(folder);
    // Draws one picture on a transparent ground and saves it as a file in the folder. The result
    // is false if the file could not be written.
    const auto paint = [&dir](const char* name, int w, int h, const std::function<void(QPainter&)>& draw)
    {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // Painting has to be finished before the image is saved, because the painter still works
        // on it until then.
        p.end();
        return image.save(dir.filePath(name));
    };
    bool ok = paint("host.png", 640, 400,
                    [](QPainter& p) { p.fillRect(0, 0, 640, 400, QColor(0x14, 0x1c, 0x26)); });
    // Because of the short circuit, nothing more is drawn after the first picture that fails, and
    // the function gives up below.
    ok = ok && paint("tabs.png", 600, 360,
                     [](QPainter& p)
                     {
                         p.setPen(QColor(0x48, 0x5a, 0x6e));
                         p.setBrush(QColor(0x1f, 0x2b, 0x38));
                         // The outline is one pixel wide and centred on its path. The inset of
                         // half a pixel keeps it inside the 600 by 360 picture and sharp along the
                         // edges.
                         p.drawRoundedRect(QRectF(0.5, 0.5, 599, 359), 8, 8);
                     });
    ok = ok && paint("tabbar.png", 600, 44,
                     [](QPainter& p)
                     {
                         p.fillRect(0, 0, 600, 44, QColor(0x26, 0x38, 0x4a));
                         p.fillRect(0, 43, 600, 1, QColor(0x48, 0x5a, 0x6e));
                     });
    // Bands: normal, pressed (the shown tab), hover.
    ok = ok && paint("tab.png", 112, 96,
                     [](QPainter& p)
                     {
                         // One colour for each band, in the order given above. The picture is 96
                         // high, so each band is 32, the height of a button in the XML.
                         const QColor faces[] = {QColor(0x31, 0x45, 0x5a), QColor(0x2e, 0x7d, 0xd1),
                                                 QColor(0x3a, 0x5a, 0x7c)};
                         for (int i = 0; i < 3; ++i)
                         {
                             p.setPen(Qt::NoPen);
                             p.setBrush(faces[i]);
                             p.drawRoundedRect(QRectF(2, i * 32 + 2, 108, 28), 6, 6);
                             // Only the pressed band gets the accent line. It starts at 1 * 32 +
                             // 28 = 60 and is 3 high, so it ends inside the band, which runs from
                             // 32 to 64.
                             if (i == 1)
                                 p.fillRect(QRectF(10, i * 32 + 28, 92, 3), QColor(0xe0, 0xb0, 0x40));
                         }
                     });
    ok = ok && paint("page.png", 600, 316,
                     [](QPainter& p) { p.fillRect(0, 0, 600, 316, QColor(0x1a, 0x26, 0x33)); });
    QFile res(dir.filePath("res.xml"));
    if (!ok || !res.open(QIODevice::WriteOnly))
        return false;
    QByteArray xml =
        "<skin><font face='DejaVu Sans' size='10' color='#F2F4F7'/>"
        "<demo><pos w='640' h='400'/><img src='host.png'/></demo>"
        "<tabs_test><pos x='20' y='20' w='600' h='360' abs='true'/><img src='tabs.png'/>"
        "<tabbar-bg><pos x='0' y='0' w='600' h='44' abs='true'/><img src='tabbar.png'/></tabbar-bg>";
    // The buttons start at 8 and then every 116 pixels: 8, 124, 240, 356 and 472. With a width of
    // 112 that leaves a gap of 4, and the last one ends at 584, inside the bar of 600.
    for (int i = 0; i < 5; ++i)
        xml += QByteArray("<btn-") + QByteArray::number(i + 1) + "><pos x='" +
               QByteArray::number(8 + i * 116) +
               "' y='6' w='112' h='32' abs='true'/><font face='DejaVu Sans' size='10' bold='true' "
               "color='#F2F4F7'/>"
               "<img src='tab.png'/></btn-" +
               QByteArray::number(i + 1) + ">";
    // The page starts at 44, right under the tab bar, and its height of 316 fills the rest of the
    // panel's 360.
    xml += "</tabs_test>"
           "<tab_page><pos x='0' y='44' w='600' h='316'/><img src='page.png'/>"
           "<title><pos x='24' y='24' w='552' h='40' abs='true'/><font face='DejaVu Sans' size='16' "
           "bold='true' color='#E0B040'/></title>"
           "</tab_page></skin>";
    res.write(xml);
    // The file must be complete on disk before loadSkin() reads it at the end.
    res.close();
    QFile description(dir.filePath("description.xml"));
    if (!description.open(QIODevice::WriteOnly))
        return false;
    description.write("<skin name='tabs'/>");
    description.close();
    Poker::gui::CClientSkinsManager::instance().loadSkin(utf8(folder + "/"));
    return true;
}

// A temporary folder for a test skin, taken as the content folder while it lives (skin
// files outside the content folder are not read); the build's content folder is never written.
class CTestSkinFolder
{
public:
    // The current folder is saved in the initializer list, before the body replaces it.
    CTestSkinFolder() : m_saved(Poker::gui::CResFSDataProvider::contentFolder())
    {
        // If no temporary folder could be made, the content folder is left as it is. Ask isValid()
        // before writing a skin.
        if (m_dir.isValid())
            Poker::gui::CResFSDataProvider::setContentFolder(utf8(m_dir.path() + "/"));
    }
    // The setting is restored first and the folder is deleted after that, when the members are
    // destroyed. The content folder therefore never points to a directory that is gone.
    ~CTestSkinFolder() { Poker::gui::CResFSDataProvider::setContentFolder(m_saved); }
    // A copy would restore the setting a second time, possibly while the first object is still in
    // use.
    CTestSkinFolder(const CTestSkinFolder&) = delete;
    CTestSkinFolder& operator=(const CTestSkinFolder&) = delete;
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    lum::base::CStringUtf8 m_saved;
};

// The content folder's client skin again.
inline void loadKitSkin()
{
    // This skin lies in the build's content folder, so call it once the CTestSkinFolder is gone
    // and that folder is in force again.
    Poker::gui::CClientSkinsManager::instance().loadSkin(KAV_CONTENT_DIR "/skins/client/base/");
}

} // namespace formstest
