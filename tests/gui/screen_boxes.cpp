// The connection-lost cover, the skinned message boxes and the bet-size preset buttons of
// the base client skin, in real windows.
#include "../support/skintree.h"
#include "sessiondouble.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/base/skinsstartup.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetchangecashbutton.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/idisconnectpanel.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace boxesscreen
{

// Puts skinned dialogs on an xcb display, then checks their geometry and the pixels of grabbed
// pictures, which are also saved as PNG files. The fixture loads the strings and skins before each
// test and owns the session state and notification pump that the dialogs take. A test creates its
// window, shows it through showAndWait and samples it with grabWindow, or with grabScreen where
// the window's shape matters. Skins, strings and the language suffix live in process-wide
// singletons, so they must be set before a window is built, and TearDown clears the suffix for the
// next test.
QString shotPath(const char* name)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    // An unset variable reads as an empty string, so unset and empty both fall back to the working
    // directory.
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // Creates missing parent directories too and succeeds if the path exists. The result is not
    // checked here: a failure shows up when the caller's save returns false.
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

void startSkins()
{
    // The trailing slash is part of the value, because file names such as strings.txt are appended
    // directly.
    const QString content = QString::fromUtf8(KAV_CONTENT_DIR) + "/";
    Poker::CLocalizedStringBundle::instance().load(guitest::utf8(content + "strings.txt"));
    loadSkins(guitest::utf8(content), "");
}

CResLoader& clientLoader()
{
    // A reference into the process-wide manager, not a copy, so the demo dialog and the cash
    // buttons load through the same loader that loadSkins set up.
    return CClientSkinsManager::instance().m_resLoader;
}

QImage grabWindow(QWidget* widget)
{
    // QWidget::grab renders the widget and its children itself, so other windows and the screen
    // behind do not appear. RGB32 drops the alpha channel, which leaves plain colours to compare.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void showAndWait(IWindow& window, QWidget* widget)
{
    window.showWindowImmediately(true);
    // EXPECT rather than ASSERT: a fatal assertion would only leave this helper, not the calling
    // test.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    // qWait keeps the event loop running, so layout and paint events still pending after the
    // exposure are handled before a grab.
    QTest::qWait(150);
}

// The kit's buttons: normal, pressed, hover, disabled, pressed while hovered.
constexpr unsigned kFiveRows = kButtonHotImage | kButtonDisabledImage | kButtonPressedHotImage;

// The demo node of the client skin as a top-level dialog under a 22 px menu bar: its
// title and two buttons, with the cover the node describes.
class CDemoDialog : public CWidgetPokerDialog, public IButtonEvents
{
public:
    void buttonClicked(IButton*) override {}
    CDemoDialog(Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump)
        : CWidgetPokerDialog(state, pump, nullptr, false)
    {
        // The dialog is a local variable of the test, so its lifetime must end with the scope and
        // not with a close.
        m_deleteOnClose = false;
    }
    // Inside the destructor the call resolves to this class's destroyWindow, while the controls
    // are still alive. The base destructor could no longer reach that override.
    ~CDemoDialog() override { destroyWindow(); }
    CResLoader& resLoader() const override { return clientLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return CClientSkinsManager::instance().m_strings;
    }
    CStringUtf8 skinPath() const override { return "/demo"; }
    CStringUtf8 placementKey() const override { return "/demo"; }

    // A menu bar of 22 px, set as the lobby sets its own: after the skin, before showing.
    void addMenuBar()
    {
        // m_bar stays the owner, and setMenuBar below gets only a raw pointer. As a member of the
        // derived class, m_bar is destroyed before the dialog's base part, so the test calls
        // removeMenuBar first.
        m_bar.reset(IMenu::createInstance(0, true));
        for (const char* title : {"&Lobby", "&Options", "&Help"})
            m_bar->appendItem(
                IMenuItem::createInstance(0, IMenu::createInstance(0, title), CStringUtf8(), false));
        // Relies on createInstance(0, true) giving a menu whose Qt object is a QMenuBar;
        // static_cast does not check it.
        auto* bar = static_cast<QMenuBar*>(m_bar->qObject());
        // A fixed height makes the offset of 22 in the test exact; otherwise it would follow the
        // font and style of the platform.
        bar->setFixedHeight(22);
        bar->setStyleSheet("QMenuBar { background: #1F2B38; color: #F2F4F7; }");
        setMenuBar(m_bar.get());
    }
    void LoadSkin() override
    {
        CWidgetPokerDialog::LoadSkin();
        // A repeated load starts from fresh controls. On the first load none of them has a window
        // yet, so nothing happens.
        destroyControls();
        resLoader().loadStatic(this, -1, "/demo/title", 0, CSkinLS::getText("demo.title"), m_title);
        resLoader().loadButton(this, -1, "/demo/btn-ok", kFiveRows, CSkinLS::getText("demo.btn-ok"), m_play);
        resLoader().loadButton(this, -1, "/demo/btn-cancel", kFiveRows, CSkinLS::getText("demo.btn-cancel"),
                               m_cancel);
    }
    void destroyWindow() override
    {
        // The controls go before the window that holds them. A second call, such as the one from
        // the destructor, skips them because of the isWindow check.
        destroyControls();
        CWidgetPokerDialog::destroyWindow();
    }

    std::unique_ptr<IMenu> m_bar;
    CWidgetStatic m_title;
    // Both buttons report to the dialog itself, whose buttonClicked ignores them.
    CWidgetButton m_play{this, false, false};
    CWidgetButton m_cancel{this, false, false};

private:
    void destroyControls()
    {
        // The list type is spelled out because the pointers have different types, from which a
        // bare braced list could not be deduced.
        for (IWindow* control : std::initializer_list<IWindow*>{&m_title, &m_play, &m_cancel})
            if (control->isWindow())
                control->destroyWindow();
    }
};

std::unique_ptr<Poker::cdm::CNotification> lobbyNotice(int kind)
{
    // The caller owns the notice. In the calls below it is a temporary that dies at the end of the
    // statement, so the raw pointer is good only during queueNotification.
    auto n = std::make_unique<Poker::cdm::CNotification>(kind);
    n->setTag("lobby");
    if (kind == Poker::cdm::CNotification::ntDisconnected)
        n->setParamAsInt("firstDisconnect", 1);
    return n;
}

int brightest(const QImage& shot, const QRect& box)
{
    // value() is the largest of the three colour channels, so saturated colours count as bright.
    // The box is in image pixels and must lie inside the picture; an empty box gives 0.
    int best = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            best = std::max(best, shot.pixelColor(x, y).value());
    return best;
}

// The pixels the X server shows for a window: its shape and what lies beneath it included.
QImage grabScreen(QWidget* widget)
{
    // Frame geometry includes window decorations, if there are any. Window id 0 below means the
    // whole screen, from which this rectangle is cut.
    const QRect frame = widget->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    // Each channel is compared on its own and the limit is inclusive: with a tolerance of 12, 100
    // matches 112 but not 113.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ScreenBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no pixel check runs on
        // another platform plugin.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/run-under-xvfb.sh";
        startSkins();
    }
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }

    // Declared before the pump, which holds its address, so it is built first and destroyed last.
    guitest::CFakeSessionState m_state;
    Poker::cc::CNotificationPump m_pump{&m_state, false};
};

} // namespace boxesscreen

using namespace boxesscreen;

TEST_F(ScreenBoxes, CoverOverTheDemoDialogAndItsRemoval)
{
    CDemoDialog dialog(&m_state, &m_pump);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    showAndWait(dialog, dialog.qWidget());
    dialog.addMenuBar();
    QTest::qWait(150);
    ASSERT_EQ(dialog.menuBarHeight(), 22);
    // The content lies under the bar: the window is the skin's size and the bar together.
    EXPECT_EQ(dialog.clientRect().height, 600 + 22);
    // The skin's top of 504 becomes 526, because the content moves down by the bar's height.
    EXPECT_EQ(dialog.m_play.windowRect().top(), 504 + 22);
    // The reference for every later comparison. It is taken with the bar in place, so the same
    // coordinates mean the same spot in all three pictures.
    const QImage before = grabWindow(dialog.qWidget());

    dialog.queueNotification(lobbyNotice(Poker::cdm::CNotification::ntDisconnected).get());
    // The dialog manages the panel. After the ntConnected notice below, cover, coverWindow and
    // label must not be used any more.
    IPokerPanel* cover = dialog.disconnectPanel();
    ASSERT_NE(cover, nullptr);
    QTest::qWait(900); // the cover's animation runs to its end
    const QImage shown = grabWindow(dialog.qWidget());
    ASSERT_TRUE(shown.save(shotPath("disconnect-shown")));
    // The cover lies under the menu bar, over the whole content, with its label.
    auto* coverWindow = dynamic_cast<IWindow*>(cover);
    EXPECT_EQ(coverWindow->windowRect().top(), 22);
    // The panel is one object behind several interfaces, hence the dynamic_casts across from
    // IPokerPanel.
    auto* label = dynamic_cast<Poker::forms::IDisconnectPanel*>(cover)->label();
    ASSERT_TRUE(WIN(label)->isWindow());
    EXPECT_EQ(WIN(label)->text(),
              CClientSkinsManager::instance().m_strings.getText("dlg.disconnect-panel-connection-lost"));
    // The bar is not covered; the content is darker; the label is bright.
    const int barY = 11;
    // Row 11 is the middle of the 22 px bar. Exact equality works because both pictures come from
    // the same kind of grab.
    EXPECT_EQ(shown.pixelColor(400, barY), before.pixelColor(400, barY));
    EXPECT_LT(shown.pixelColor(40, 520 + 22).value(), before.pixelColor(40, 520 + 22).value());
    // The searched band is rows 302 to 341, around the middle of the content: 600 / 2 + 22 = 322.
    EXPECT_GT(brightest(shown, QRect(200, 300 + 22 - 20, 400, 40)), 200);

    dialog.queueNotification(lobbyNotice(Poker::cdm::CNotification::ntConnected).get());
    // Checked without a wait: the panel must be gone by the time queueNotification returns.
    EXPECT_EQ(dialog.disconnectPanel(), nullptr);
    QTest::qWait(150);
    const QImage removed = grabWindow(dialog.qWidget());
    ASSERT_TRUE(removed.save(shotPath("disconnect-removed")));
    // Removing the cover must leave the window's size alone as well as its pixels.
    EXPECT_EQ(removed.size(), before.size());
    EXPECT_EQ(removed.pixelColor(40, 520 + 22), before.pixelColor(40, 520 + 22));
    dialog.removeMenuBar();
}

TEST_F(ScreenBoxes, MessageBoxes)
{
    struct Shot
    {
        const char* file;
        int kind;
        const char* text;
        bool yesNo;
        const char* check;
    };
    const Shot shots[] = {
        {"messagebox-ok", 1, "Your seat is reserved for the next hand.", false, ""},
        {"messagebox-yesno", 4,
         "You are still seated at two tables. Do you want to leave them and close the lobby?", true,
         "Do not ask again"},
    };
    for (const Shot& s : shots)
    {
        SCOPED_TRACE(s.file);
        CMessageBoxDialog box(&m_state, &m_pump, s.kind, s.text, "dlg.skin.name", s.yesNo, s.check, false);
        // Each pass has its own box on the stack, which must outlive its close.
        box.m_deleteOnClose = false;
        box.createDialog(nullptr);
        ASSERT_TRUE(box.isWindow());
        showAndWait(box, box.qWidget());
        const QImage shot = grabWindow(box.qWidget());
        ASSERT_TRUE(shot.save(shotPath(s.file)));
        // The folded ground reaches the bottom of the box (no squeezed picture, no empty strip).
        EXPECT_GT(shot.pixelColor(shot.width() / 2, shot.height() - 3).value(), 24);
        // *s.check is the first character, 0 for an empty string: the first box must hide its
        // check box, the second must show it.
        EXPECT_EQ(box.checkBox().isHidden(), *s.check == 0);
        EXPECT_EQ(box.okButton().isHidden(), s.yesNo);
        // The buttons stay inside the folded box.
        const CWidgetButton& last = s.yesNo ? box.noButton() : box.okButton();
        EXPECT_LE(last.windowRect().bottom(), box.clientRect().height);
        EXPECT_FALSE(box.iconStatic().images().isEmpty());
        // Closed before the box leaves scope, so the next pass starts without it on the screen.
        box.closeForm(0);
    }
}

// The box on the screen over a bright window: its corners show the frame's picture (its edge
// colour or what lies beneath the box), never a dark square, and its bottom edge is whole, the
// frame's line drawn as at its top.
TEST_F(ScreenBoxes, MessageBoxFrameIsWholeOnTheScreen)
{
    struct Case
    {
        const char* file;
        const char* language;
        int kind;
        // An id rather than a text: it is looked up after the skins of the case's language are
        // loaded, so one row works for any language.
        const char* textId;
        bool yesNo;
        const char* checkId;
    };
    const Case cases[] = {
        {"messagebox-screen-ok", "", 1, "dlg.loader-main.retry", false, ""},
        {"messagebox-screen-yesno", "", 4, "confirmation-message.application.close", true, ""},
        {"messagebox-screen-ok-de", "de", 1, "dlg.loader-main.retry", false, ""},
        {"messagebox-screen-yesno-de", "de", 4, "dlg.addon-with-not-enough-money.lbl-comment", true,
         "common-string.dont-show-again"},
    };
    // Its value is 224, far from dark, so a black corner cannot pass for the backdrop showing
    // through.
    const QColor beneath(0xE0, 0xB0, 0x40);
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, beneath);
    backdrop.setPalette(palette);
    // Covers the whole primary screen, so wherever a box appears, the colour around and beneath it
    // is known.
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        // Must follow setSuffix and come before the getText calls and the box, which take their
        // strings and pictures from what is loaded here.
        loadSkins(guitest::utf8(QString::fromUtf8(KAV_CONTENT_DIR) + "/"), c.language);
        const CStringUtf8 text = CClientSkinsManager::instance().m_strings.getText(c.textId);
        const CStringUtf8 check =
            *c.checkId ? CClientSkinsManager::instance().m_strings.getText(c.checkId) : CStringUtf8();
        CMessageBoxDialog box(&m_state, &m_pump, c.kind, text, "dlg.skin.name", c.yesNo, check, false);
        box.m_deleteOnClose = false;
        box.createDialog(nullptr);
        ASSERT_TRUE(box.isWindow());
        showAndWait(box, box.qWidget());
        // Read from the screen, since a widget grab would show neither the window's shape nor the
        // backdrop at its corners.
        const QImage shot = grabScreen(box.qWidget());
        ASSERT_TRUE(shot.save(shotPath(c.file)));
        const int w = shot.width();
        const int h = shot.height();
        // Guarantees that the samples below, up to 12 pixels in from either end, fall inside the
        // picture and do not coincide.
        ASSERT_GT(w, 32);
        ASSERT_GT(h, 32);
        // The frame's line across the top of the box.
        const QColor frame = shot.pixelColor(w / 2, 0);
        // The later checks are relative to this colour, so a dark frame line would make them pass
        // without proving anything.
        EXPECT_GT(frame.value(), 60) << frame.name().toStdString();
        // Each corner, a few pixels along its diagonal: the frame's colour or what is beneath.
        const QPoint corners[4] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        for (const QPoint& corner : corners)
            for (int step = 0; step < 3; ++step)
            {
                // Steps inwards along the diagonal: (0,0), (1,1), (2,2) at the top left and
                // (w-1,h-1), (w-2,h-2), (w-3,h-3) at the bottom right.
                const QPoint p(corner.x() == 0 ? step : corner.x() - step,
                               corner.y() == 0 ? step : corner.y() - step);
                const QColor seen = shot.pixelColor(p);
                // The darker of the two allowed colours sets the limit, less 24 for blending: a
                // frame value of 100 gives 76, and a frame brighter than the backdrop gives 224 -
                // 24 = 200.
                EXPECT_GE(seen.value(), std::min(frame.value(), beneath.value()) - 24)
                    << "dark corner at " << p.x() << "," << p.y() << ": " << seen.name().toStdString();
            }
        // The bottom edge: the frame's line, as at the top, at its middle and near its ends.
        for (const int x : {w / 2, 12, w - 13})
        {
            // For a width of 300 the columns are 150, 12 and 287, the last two equally far from
            // their ends.
            EXPECT_TRUE(near(shot.pixelColor(x, h - 1), frame, 12))
                << "bottom edge at " << x << ": " << shot.pixelColor(x, h - 1).name().toStdString()
                << ", frame " << frame.name().toStdString();
            EXPECT_TRUE(near(shot.pixelColor(x, 0), frame, 12)) << "top edge at " << x;
        }
        // The box is the whole window: its controls lie inside it.
        const CWidgetButton& last = c.yesNo ? box.noButton() : box.okButton();
        EXPECT_LE(last.windowRect().bottom(), h - 4);
        box.closeForm(0);
    }
}

TEST_F(ScreenBoxes, ChangeCashButtonsOfEveryType)
{
    CWidgetForm form;
    form.createTopLevelForm(nullptr);
    form.setFormRect(CPosition(0, 0, 416, 200));
    form.qWidget()->setStyleSheet("QMainWindow { background: #1d3b2c; }");
    struct CNoClicks : IButtonEvents
    {
        void buttonClicked(IButton*) override {}
    } events;
    // The texts the bet-size panel shows for the rules.
    const char* const labels[9] = {"",        "Min",     "Pot",     "All-in", "3 BB",
                                   "1/2 Pot", "2/3 Pot", "3/4 Pot", "65 %"};
    // Declared after the form and the event sink, so the buttons are destroyed before both. The
    // index equals the type.
    std::vector<std::unique_ptr<IChangeCashButton>> buttons;
    for (int type = 0; type <= 8; ++type)
    {
        buttons.emplace_back(IChangeCashButton::createInstance(0, &events));
        IChangeCashButton& cash = *buttons.back();
        // The loader and setWindowRect need the widget side of the object, while the cash
        // interface carries the bet rules.
        auto* button = dynamic_cast<CWidgetButton*>(&cash);
        ASSERT_NE(button, nullptr);
        clientLoader().loadButton(&form, -1, "/demo/btn-ok", kFiveRows, labels[type], *button);
        // Three columns and three rows: type 5 is in column 2, row 1, at x = 16 + 256 = 272 and y
        // = 16 + 56 = 72.
        button->setWindowRect(CPosition(16 + (type % 3) * 128, 16 + (type / 3) * 56, 120, 32));
        cash.setPreFlopTypeName(
            IChangeCashButton::typeToText(IChangeCashButton::isPreFlopType(type) ? type : 0));
        cash.setPostFlopTypeName(
            IChangeCashButton::typeToText(IChangeCashButton::isPostFlopType(type) ? type : 0));
        // The types are read back from the names just set, so the type() check below also covers
        // the round trip through typeToText and typeFromText.
        cash.setPreFlopType(IChangeCashButton::typeFromText(cash.preFlopTypeName()));
        cash.setPostFlopType(IChangeCashButton::typeFromText(cash.postFlopTypeName()));
        cash.setBigBlindMultiplier(3);
        cash.setPotPercent(65);
        // A type valid in both stages is tried before the flop only; the others must be reachable
        // through switchToPostFlop.
        EXPECT_TRUE(IChangeCashButton::isPreFlopType(type) ? cash.switchToPreFlop()
                                                           : cash.switchToPostFlop());
        EXPECT_EQ(cash.type(), type);
    }
    showAndWait(form, form.qWidget());
    const QImage shot = grabWindow(form.qWidget());
    ASSERT_TRUE(shot.save(shotPath("change-cash")));
    // Type 0 carries no text; the others keep theirs.
    EXPECT_EQ(dynamic_cast<IWindow*>(buttons[0].get())->text(), "");
    EXPECT_EQ(dynamic_cast<IWindow*>(buttons[8].get())->text(), "65 %");
    // The button windows go while their parent form still exists.
    for (auto& b : buttons)
        dynamic_cast<IWindow*>(b.get())->destroyWindow();
    form.destroyWindow();
}
