// Widget geometry, labels, button groups, file choosing, image fitting and the screen-shape menu.
#include "formsfixture.h"
#include "recordingfiledialog.h"
#include "utilsfixture.h"

#include "cdm/cnotification.h"
#include "cdm/inotificationqueue.h"
#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"
#include "scl/base/sclimage.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetstatic.h"
#include "utils/cscreenaspectratioselectionmenuprovider.h"
#include "utils/widgetutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_widgetutils
{

using namespace Poker::utils;
using Poker::scl::CImage;
using Poker::scl::CSize;

// Runs the widget helpers against real Qt widgets and the scl wrappers and compares geometry, text
// and state with worked-out numbers. A base size of zero or -1 counts as unset, and the screen's
// value then takes its place, which makes the factor 1. File choosing goes through a recording
// dialog with a preset answer, so nothing waits for a user. The menu test registers its
// notification queue before the menu is shown and takes it back at the end, because the queue is a
// local object.
TEST(WidgetUtils, UnsetBaseSizeGivesTheFactorOne)
{
    QWidget widget;
    EXPECT_EQ(baseScreenWidth(), widgetBaseWidth(&widget));
    EXPECT_EQ(baseScreenHeight(), widgetBaseHeight(&widget));
    EXPECT_DOUBLE_EQ(1.0, double(baseScreenWidth()) / widgetBaseWidth(&widget));
    widget.setBaseSize(0, 0);
    EXPECT_EQ(baseScreenWidth(), widgetBaseWidth(&widget));
    widget.setBaseSize(300, 200);
    EXPECT_EQ(300, widgetBaseWidth(&widget));
    EXPECT_EQ(200, widgetBaseHeight(&widget));
}

// The centre (200, 150) stays put: doubling the width to 400 moves x to 0, and a height of 150
// moves y to 75. Equal minimum and maximum widths hold the dialog at its new width. Halving the
// width returns x to 100, while the height factor of 1 leaves y alone.
TEST(WidgetUtils, DialogGrowsAboutItsCentreAndLosesItsBaseSize)
{
    QDialog dialog;
    dialog.setGeometry(100, 100, 200, 100);
    dialog.setBaseSize(150, 80);
    scaleWidget(&dialog, false, 2.0, 1.5);
    EXPECT_EQ(QSize(-1, -1), dialog.baseSize());
    EXPECT_EQ(400, dialog.minimumWidth());
    EXPECT_EQ(400, dialog.maximumWidth());
    EXPECT_EQ(150, dialog.minimumHeight());
    EXPECT_EQ(QPoint(0, 75), dialog.pos());
    // The second time the screen value is the base: the designer factor is 1.
    EXPECT_EQ(baseScreenWidth(), widgetBaseWidth(&dialog));
    scaleWidget(&dialog, false, 0.5, 1.0);
    EXPECT_EQ(200, dialog.maximumWidth());
    EXPECT_EQ(QPoint(100, 75), dialog.pos());
}

TEST(WidgetUtils, EveryDescendantIsScaledOnceAndDirectChildFontsOnly)
{
    QWidget root;
    root.setGeometry(10, 10, 400, 300);
    QFont pixelFont = root.font();
    pixelFont.setPixelSize(10);
    auto* child = new QWidget(&root);
    child->setGeometry(10, 20, 100, 50);
    child->setFont(pixelFont);
    auto* grandchild = new QWidget(child);
    grandchild->setGeometry(4, 6, 20, 10);
    // It needs a font of its own: with an inherited one it would follow the change made to its
    // parent's font.
    grandchild->setFont(pixelFont);
    auto* deepest = new QWidget(grandchild);
    deepest->setGeometry(2, 2, 8, 4);
    auto* pointChild = new QLabel(&root);
    QFont pointFont = pointChild->font();
    pointFont.setPointSize(12);
    pointChild->setFont(pointFont);

    // Unlike the dialog, this window's position is multiplied as well, from (10, 10) to (20, 20).
    // Each nested widget is scaled within its parent exactly once, so (4, 6) becomes (8, 12) and
    // not (16, 24).
    scaleWidget(&root, true, 2.0, 2.0);
    EXPECT_EQ(QRect(20, 20, 800, 600), root.geometry());
    EXPECT_EQ(QRect(20, 40, 200, 100), child->geometry());
    EXPECT_EQ(QRect(8, 12, 40, 20), grandchild->geometry());
    EXPECT_EQ(QRect(4, 4, 16, 8), deepest->geometry());
    EXPECT_EQ(19, child->font().pixelSize());
    EXPECT_EQ(10, grandchild->font().pixelSize());
    EXPECT_EQ(12, pointChild->font().pointSize()) << "a point-size font stays";
}

TEST(WidgetUtils, RequiredLabelGetsOneAsterisk)
{
    // An asterisk anywhere in the text counts as a mark already made, even in the middle;
    // otherwise a space and an asterisk are appended, also to empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"Name", "Name *"}, {"", " *"}, {"*Name", "*Name"}, {"Na*me", "Na*me"}, {"Name *", "Name *"}};
    for (const auto& c : cases)
    {
        QLabel label(QString::fromUtf8(c.first));
        markRequiredLabel(&label);
        EXPECT_EQ(c.second, label.text().toStdString()) << c.first;
    }
    formstest::CParentWindow parent;
    Poker::scl::CWidgetStatic label;
    markRequiredLabel(label); // no window yet: nothing happens
    label.create(&parent, Poker::scl::CPosition(0, 0, 100, 20), "E-mail", formstest::testFont(), 0, 3);
    // The second call finds the asterisk set by the first and adds no other.
    markRequiredLabel(label);
    markRequiredLabel(label);
    EXPECT_EQ("E-mail *", label.text().toStdString());
}

class CNoButtonEvents : public Poker::scl::IButtonEvents
{
public:
    void buttonClicked(Poker::scl::IButton*) override {}
};

TEST(WidgetUtils, ShowOneOfButtons)
{
    CNoButtonEvents events;
    formstest::CParentWindow parent;
    std::vector<std::unique_ptr<Poker::scl::CWidgetButton>> buttons;
    for (int i = 0; i < 3; ++i)
    {
        buttons.push_back(std::make_unique<Poker::scl::CWidgetButton>(&events, false, false));
        buttons.back()->create(&parent, Poker::scl::CPosition(0, 30 * i, 80, 24), "b", formstest::testFont(),
                               0, 10 + i);
    }
    Poker::scl::CWidgetButton unbuilt(&events, false, false);
    auto state = [&](size_t i)
    {
        // isHidden() reports the button's own state; isVisible() would also be false while its
        // parent is not shown.
        auto* widget = qobject_cast<QWidget*>(buttons[i]->qObject());
        return std::string(widget->isHidden() ? "hidden" : "shown") + (widget->isEnabled() ? "+on" : "+off");
    };
    struct Case
    {
        bool enable;
        int index;
        std::vector<std::string> states;
    };
    // The flag reaches only the chosen button; the others are hidden and disabled either way. An
    // index past the row selects none and hides them all.
    const Case cases[] = {
        {true, 1, {"hidden+off", "shown+on", "hidden+off"}},
        {false, 1, {"hidden+off", "shown+off", "hidden+off"}},
        {true, 3, {"hidden+off", "hidden+off", "hidden+off"}},
    };
    for (const Case& c : cases)
    {
        showOneOfButtons(c.enable, c.index, {buttons[0].get(), buttons[1].get(), buttons[2].get()});
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(c.states[i], state(i)) << c.enable << " " << c.index << " " << i;
    }
    // A button without a window keeps its position in the row.
    showOneOfButtons(true, 2, {buttons[0].get(), &unbuilt, buttons[2].get()});
    EXPECT_EQ("shown+on", state(2));
    EXPECT_EQ("hidden+off", state(0));
}

TEST(WidgetUtils, FitImageKeepsProportions)
{
    struct Case
    {
        int width, height, maxWidth, maxHeight, wantWidth, wantHeight;
    };
    // Images only shrink: 150x150 stays as it is. The tighter side decides and the other follows
    // in proportion: 300x200 in 200x200 gives a height of 200 * 200 / 300 = 133.3, so 133, and
    // 201x200 at width 200 gives 199.
    const Case cases[] = {
        {400, 100, 200, 200, 200, 50},  {100, 400, 200, 200, 50, 200},  {150, 150, 200, 200, 150, 150},
        {300, 200, 200, 200, 200, 133}, {201, 200, 200, 400, 200, 199}, {200, 200, 200, 200, 200, 200},
    };
    for (const Case& c : cases)
    {
        CImage image(c.width, c.height, Poker::scl::CColor(0xFF336699u));
        fitImage(image, CSize(c.maxWidth, c.maxHeight));
        EXPECT_EQ(c.wantWidth, image.width()) << c.width << "x" << c.height;
        EXPECT_EQ(c.wantHeight, image.height()) << c.width << "x" << c.height;
    }
    // An empty image has no proportions to keep and must come back empty.
    CImage empty;
    fitImage(empty, CSize(10, 10));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(WidgetUtils, LongLocaleWidensFieldsAndKeepsButtonsAligned)
{
    QDialog dialog;
    dialog.resize(300, 200);
    auto* label = new QLabel("Stakes", &dialog);
    label->setGeometry(10, 10, 60, 20);
    auto* combo = new QComboBox(&dialog);
    combo->setGeometry(80, 10, 100, 20);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(80, 40, 100, 20);
    auto* editable = new QComboBox(&dialog);
    editable->setEditable(true);
    editable->setGeometry(80, 100, 100, 20);
    // An editable combo box contains a line edit of its own. A walk over all line edits would find
    // it too, and shifting it along with the box would move it twice.
    const QRect inner = editable->lineEdit()->geometry();
    auto* check = new QCheckBox("Hide full", &dialog);
    check->setGeometry(10, 70, 120, 20);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setGeometry(120, 160, 80, 24);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", &dialog);
    cancel->setGeometry(210, 160, 80, 24);

    // The label and the check box gain 55 in width, and the fields move right by 55. Each button
    // gains 40 while the right edge of the row follows the dialog: Cancel moves by 55 - 40 = 15 to
    // 225, OK by 55 - 2 * 40 = -25 to 95.
    resizeFilterForLongLocale(&dialog, 55, 40, 0);
    EXPECT_EQ(355, dialog.width());
    EXPECT_EQ(QRect(10, 10, 115, 20), label->geometry());
    EXPECT_EQ(QRect(135, 10, 100, 20), combo->geometry());
    EXPECT_EQ(QRect(135, 40, 100, 20), edit->geometry());
    EXPECT_EQ(QRect(135, 100, 100, 20), editable->geometry());
    EXPECT_EQ(inner, editable->lineEdit()->geometry()) << "a control's inner part moves with it";
    EXPECT_EQ(QRect(10, 70, 175, 20), check->geometry());
    EXPECT_EQ(QRect(95, 160, 120, 24), ok->geometry());
    EXPECT_EQ(QRect(225, 160, 120, 24), cancel->geometry());
    // Right edges keep their distance to the dialog's edge, and the gap stays 10.
    EXPECT_EQ(dialog.width() - cancel->geometry().right(), 300 - 289);
    // QRect::right() is x + width - 1, so the gap of 10 shows as 11 on both sides: 225 - 214 and
    // 210 - 199.
    EXPECT_EQ(cancel->x() - ok->geometry().right(), 210 - 199);
}

TEST(WidgetUtils, CentringInParentAndOnScreen)
{
    QWidget parent;
    parent.resize(401, 301);
    auto* dialog = new QWidget(&parent);
    dialog->resize(101, 51);
    moveDlgToCenterParent(dialog);
    EXPECT_EQ(QPoint(150, 125), dialog->pos());

    QWidget huge;
    huge.resize(20000, 20000);
    // Without a parent the screen is used. A window larger than the screen gets a negative
    // position, so it is centred and not held at the top left corner.
    moveDlgToCenterParent(&huge);
    EXPECT_LT(huge.x(), 0);
    EXPECT_LT(huge.y(), 0);
}

TEST(WidgetUtils, ForegroundShowsOrRestoresTheWindow)
{
    QWidget hidden;
    makeForeground(&hidden);
    EXPECT_TRUE(hidden.isVisible());

    QWidget minimized;
    minimized.show();
    minimized.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    makeForeground(&minimized);
    EXPECT_FALSE(minimized.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(minimized.windowState() & Qt::WindowMaximized) << "the rest of the state stays";
    EXPECT_TRUE(minimized.windowState() & Qt::WindowActive);
}

TEST(WidgetUtils, ChoosingFilesThroughTheDialog)
{
    // This object is never passed to the choosers, yet it records their calls: it answers the file
    // dialogs while it exists.
    kavtest::CRecordingFileDialog files;
    utilstest::CTestSkin skin;
    // The image and sound filter texts end in ";;", the separator Qt expects between filters, so
    // joining them with the all-files text gives a valid filter list.
    skin.texts({"dlg.avatar-mngr.file-dialog.caption:=Avatar",
                "dlg.avatar-mngr.file-dialog.image-files-filter:=Images (*.png);;",
                "dlg.avatar-mngr.file-dialog.all-files-filter:=All (*)",
                "dlg.options.sound.file-dialog.caption:=Sound",
                "dlg.options.sound.file-dialog.sound-files-filter:=Sounds (*.wav);;",
                "dlg.options.sound.file-dialog.all-files-filter:=All (*)"});
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("a.png"));
    QImage(8, 6, QImage::Format_ARGB32).save(picture);
    const QString garbage = folder.filePath(QStringLiteral("b.png"));
    {
        // The inner block closes the file, so its bytes are written out before the chooser reads
        // it.
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }

    CImage image;
    // An empty answer stands for cancel. The result is true then as well, so the empty image is
    // the only sign that nothing was chosen; false is the answer for a file that cannot be read as
    // an image.
    EXPECT_TRUE(chooseAvatarImage(nullptr, skin, image)) << "cancel is no failure";
    EXPECT_TRUE(image.isEmpty());
    ASSERT_EQ(1u, files.calls.size());
    EXPECT_EQ("Avatar||Images (*.png);;All (*)|Images (*.png);;", files.calls[0]);
    files.answer = picture;
    EXPECT_TRUE(chooseAvatarImage(nullptr, skin, image));
    EXPECT_EQ(8, image.width());
    files.answer = garbage;
    EXPECT_FALSE(chooseAvatarImage(nullptr, skin, image));

    files.answer.clear();
    EXPECT_EQ("", chooseSoundFile(nullptr, skin, "/tmp/sounds").toStdString());
    EXPECT_EQ("Sound|/tmp/sounds|Sounds (*.wav);;All (*)|Sounds (*.wav);;", files.calls.back());
    files.answer = QString::fromUtf8("/tmp/sounds/b\xc3\xa9ll.wav");
    EXPECT_EQ("/tmp/sounds/b\xc3\xa9ll.wav", chooseSoundFile(nullptr, skin, "/tmp/sounds").toStdString());

    QString documents;
    lum::base::CStringUtf8 documentsUtf8;
    EXPECT_EQ(documentsFolder(documents), documentsFolder(documentsUtf8));
    EXPECT_EQ(documents.toStdString(), documentsUtf8.toStdString());
}

class CRecordingQueue : public Poker::cdm::INotificationQueue
{
public:
    void push(std::unique_ptr<Poker::cdm::CNotification> notification) override
    {
        pushed.push_back(std::move(notification));
    }
    std::vector<std::unique_ptr<Poker::cdm::CNotification>> pushed;
};

TEST(WidgetUtils, ScreenShapeMenuSwitchesTheLoaderAndChecksTheChoice)
{
    CRecordingQueue queue;
    setAspectRatioNotificationQueue(&queue);
    Poker::gui::CResFSDataProviderWithNLS provider;
    Poker::gui::CResLoader loader(&provider, nullptr);
    loader.setAspectRatioClass(4);

    showScreenAspectRatioSelectionMenu(loader, Poker::scl::CPoint(10, 10));
    CScreenAspectRatioSelectionMenuProvider* menuProvider =
        CScreenAspectRatioSelectionMenuProvider::instance();
    ASSERT_NE(nullptr, menuProvider);
    Poker::scl::IMenu& menu = menuProvider->menu();
    ASSERT_EQ(9u, menu.items().size());
    EXPECT_EQ("Switch to 4x3 screen", menu.itemAt(8)->text().toStdString());
    // Command ids run one ahead of the item positions: item 8 carries id 9, and the loader's class
    // 4 checks item 3.
    EXPECT_EQ(9, menu.itemAt(8)->commandId());
    EXPECT_TRUE(menu.itemAt(3)->isChecked());
    EXPECT_FALSE(menu.itemAt(8)->isChecked());

    ASSERT_TRUE(menu.triggerCommand(9));
    EXPECT_EQ(9, loader.aspectRatioKind());
    // One choice sends two notifications that differ in their integer parameter, 0 first and then
    // 2.
    ASSERT_EQ(2u, queue.pushed.size());
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Poker::cdm::CNotification::ntSkinChanged, queue.pushed[i]->kind());
        EXPECT_EQ(0u, queue.pushed[i]->getObjectId());
        EXPECT_EQ("screen_aspect_ratio_changed", queue.pushed[i]->getTag().toStdString());
        EXPECT_EQ(i == 0 ? 0 : 2, queue.pushed[i]->getIntParam());
    }
    // The menu pops up without waiting for a choice, so the test closes it itself before showing
    // it again.
    if (auto* qMenu = qobject_cast<QMenu*>(menu.qObject()))
        qMenu->hide();

    showScreenAspectRatioSelectionMenu(loader, Poker::scl::CPoint(10, 10));
    // The second call reuses the provider and its menu object, so the reference taken earlier
    // stays usable. Nine items and not eighteen show that the old ones are replaced.
    EXPECT_EQ(menuProvider, CScreenAspectRatioSelectionMenuProvider::instance());
    ASSERT_EQ(9u, menu.items().size());
    EXPECT_TRUE(menu.itemAt(8)->isChecked());
    EXPECT_FALSE(menu.itemAt(3)->isChecked());
    if (auto* qMenu = qobject_cast<QMenu*>(menu.qObject()))
        qMenu->hide();
    setAspectRatioNotificationQueue(nullptr);
}

} // namespace test_widgetutils
