/*
 * Scales, places and relabels widgets, asks the player for files and folders, and runs the menu of
 * screen shapes. Open-file and folder requests go through fileDialog(), which prefers an installed
 * dialog to Qt's, while askSaveFileName builds its own QFileDialog. The menu works in two steps:
 * show() remembers the loader and fills the menu, and a later click reaches menuItemTriggered,
 * which applies the shape to that loader. The installed dialog, the installed queue and the menu
 * provider are plain globals without locks, so use them from the GUI thread.
 */
#include "utils/widgetutils.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/base/screenaspectratio.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cwidgetstatic.h"
#include "utils/cscreenaspectratioselectionmenuprovider.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <cassert>
#include <cmath>

namespace Poker::utils
{

namespace
{

// The product is cut to a whole number and one pixel is taken off: 12 pixels at 1.5 give 18, then
// 17. Each call starts from the current font, so repeated calls add up.
void scaleFont(QWidget* widget, double yFactor)
{
    QFont font = widget->font();
    const int size = static_cast<int>(font.pixelSize() * yFactor) - 1;
    // A point-size font has no pixel size: Qt would refuse the negative one, so it stays.
    if (size <= 0)
        return;
    font.setPixelSize(size);
    widget->setFont(font);
}

// Position and size are cut to whole pixels separately, so the right edge can fall a pixel short:
// x 5 and width 5 at 1.5 become 7 and 7, ending at 14 instead of 15.
void scaleGeometry(QWidget* widget, double xFactor, double yFactor)
{
    const QRect r = widget->geometry();
    widget->move(static_cast<int>(r.x() * xFactor), static_cast<int>(r.y() * yFactor));
    widget->resize(static_cast<int>(r.width() * xFactor), static_cast<int>(r.height() * yFactor));
}

lum::base::CStringUtf8 utf8(const QString& text)
{
    return lum::base::CStringUtf8(text.toUtf8().toStdString());
}

class CQtFileDialog : public IFileDialog
{
public:
    // Qt writes the filter the player ends on back through the pointer, so it gets a local copy;
    // that choice is dropped when the call returns.
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& selectedFilter) override
    {
        QString selected = selectedFilter;
        return QFileDialog::getOpenFileName(parent, caption, folder, filter, &selected);
    }
};

// Neither pointer is owned: whoever installs an object must keep it alive until another one, or
// nullptr, is installed.
IFileDialog* g_fileDialog = nullptr;
cdm::INotificationQueue* g_aspectQueue = nullptr;

IFileDialog& fileDialog()
{
    static CQtFileDialog qtDialog;
    return g_fileDialog ? *g_fileDialog : qtDialog;
}

// Null, a control without a window and an object that is not a QWidget all give nullptr, and the
// dialog then opens without a parent.
QWidget* parentWidget(scl::IWindow* parent)
{
    return parent && parent->isWindow() ? qobject_cast<QWidget*>(parent->qObject()) : nullptr;
}

// The two filter texts are joined as they are, so the ";;" Qt needs between filters has to come
// from the skin texts. The image filter is passed again as the one selected at the start.
QString chooseFile(scl::IWindow* parent, const gui::CSkinLS& skin, const char* imageFilter,
                   const char* allFilter, const char* caption, const QString& folder)
{
    const QString typed = scl::toQString(skin.getText(imageFilter));
    const QString filter = typed + scl::toQString(skin.getText(allFilter));
    return fileDialog().getOpenFileName(parentWidget(parent), scl::toQString(skin.getText(caption)), folder,
                                        filter, typed);
}

// Looks at the direct parent only. A scroll area's viewport counts as a part, but a widget placed
// inside that viewport does not, so it is still laid out by the caller.
bool isControlPart(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
           qobject_cast<const QAbstractScrollArea*>(parent);
}

bool firstLocation(QStandardPaths::StandardLocation location, QString& folder)
{
    const QStringList places = QStandardPaths::standardLocations(location);
    if (places.isEmpty())
        return false;
    folder = places.first();
    return true;
}

bool firstLocation(QStandardPaths::StandardLocation location, lum::base::CStringUtf8& folder)
{
    QString text;
    if (!firstLocation(location, text))
        return false;
    // Written only after the lookup succeeded, so the caller's value survives a failure.
    folder = utf8(text);
    return true;
}

} // namespace

void scaleWidget(QWidget* widget, bool fonts, double xFactor, double yFactor)
{
    // The check exists only in debug builds; callers must pass a real widget.
    assert(widget != nullptr && "widget != nullptr");
    // Taken before any resizing, since the new position is worked out from the old size.
    const QRect r = widget->geometry();
    const int width = r.width();
    const int height = r.height();
    double x = 0;
    double y = 0;
    if (qobject_cast<QDialog*>(widget))
    {
        // Half of the growth goes to each side. At x 100, width 400 and factor 1.5 the width
        // becomes 600 and x becomes 100 - 0.5 * 400 * 0.5 = 0, so the centre stays at 300.
        x = r.x() - (xFactor - 1) * width * 0.5;
        y = r.y() - (yFactor - 1) * height * 0.5;
        widget->setFixedHeight(static_cast<int>(height * yFactor));
        widget->setFixedWidth(static_cast<int>(width * xFactor));
        // With no positive base size left, widgetBaseWidth and widgetBaseHeight answer with the
        // screen value for this dialog from now on.
        widget->setBaseSize(-1, -1);
    }
    else
    {
        x = r.x() * xFactor;
        y = r.y() * yFactor;
        widget->resize(static_cast<int>(width * xFactor), static_cast<int>(height * yFactor));
    }
    if (fonts)
        scaleFont(widget, yFactor);
    widget->move(static_cast<int>(x), static_cast<int>(y));
    // Every descendant is scaled exactly once: positions are relative to the parent, so each
    // level scales its own; fonts only on the direct children (deeper ones inherit theirs).
    for (QWidget* child : widget->findChildren<QWidget*>())
    {
        scaleGeometry(child, xFactor, yFactor);
        if (fonts && child->parentWidget() == widget)
            scaleFont(child, yFactor);
    }
}

// Without a primary screen 96 dots per inch are assumed, which gives 144.
int baseScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return static_cast<int>((screen ? screen->logicalDotsPerInchX() : 96.0) * 1.5);
}

int baseScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return static_cast<int>((screen ? screen->logicalDotsPerInchY() : 96.0) * 1.5);
}

int widgetBaseWidth(const QWidget* widget)
{
    // An unset base size is 0 and scaleWidget leaves -1, so testing for a positive value covers
    // both.
    const int width = widget->baseSize().width();
    return width > 0 ? width : baseScreenWidth();
}

int widgetBaseHeight(const QWidget* widget)
{
    const int height = widget->baseSize().height();
    return height > 0 ? height : baseScreenHeight();
}

void moveDlgToCenterScreen(QWidget* dlg)
{
    assert(dlg != nullptr && "dlg != nullptr");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // QRect::right() is left + width - 1, hence the - 1 on the dialog's side as well. On an area
    // 1024 wide a dialog of 400 gets 1023 / 2 - 399 / 2 = 511 - 199 = 312. Adding left and right
    // also keeps the result correct when the area does not start at 0.
    const int x = (area.left() + area.right()) / 2 - (dlg->width() - 1) / 2;
    const int y = (area.top() + area.bottom()) / 2 - (dlg->height() - 1) / 2;
    dlg->move(x, y);
}

void moveDlgToCenterParent(QWidget* dlg)
{
    assert(dlg != nullptr && "dlg != nullptr");
    // The cast gives null both for no parent and for a parent that is not a widget; either way the
    // screen is used.
    const QWidget* parent = qobject_cast<const QWidget*>(dlg->parent());
    if (!parent)
    {
        moveDlgToCenterScreen(dlg);
        return;
    }
    dlg->move((parent->width() - 1) / 2 - (dlg->width() - 1) / 2,
              (parent->height() - 1) / 2 - (dlg->height() - 1) / 2);
}

void makeForeground(QWidget* dlg)
{
    assert(dlg != nullptr && "dlg != nullptr");
    if (dlg->isHidden())
        dlg->show();
    if (dlg->windowState() & Qt::WindowMinimized)
    {
        // Only the minimized bit is cleared, so a window that was maximized before comes back
        // maximized.
        dlg->setWindowState((dlg->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        return;
    }
    dlg->raise();
    dlg->activateWindow();
}

// Keeps a label column, a field column and right-hand buttons aligned while the dialog widens.
// With extras of 40 for labels, 20 for buttons and 30 for fields, the dialog gains 70, a label
// grows by 40, a field moves by 40 and grows by 30, and a check box spans both columns and grows
// by 70.
void resizeFilterForLongLocale(QWidget* dlg, int labelExtra, int buttonExtra, int fieldExtra)
{
    assert(dlg != nullptr && "dlg != nullptr");
    dlg->setFixedWidth(dlg->width() + labelExtra + fieldExtra);
    for (QWidget* child : dlg->findChildren<QWidget*>())
    {
        // The inner parts of a control (an editable combo's line edit, a list's viewport) and
        // pop-up windows move with their control.
        if (child->isWindow() || isControlPart(child))
            continue;
        // The exact class name is compared, so a subclass with its own Q_OBJECT matches none of
        // the names and is only moved.
        const QString name = QString::fromLatin1(child->metaObject()->className());
        int grow = 0;
        int shift = 0;
        if (name == QLatin1String("QLabel"))
            grow = labelExtra;
        else if (name == QLatin1String("QRadioButton") || name == QLatin1String("QCheckBox") ||
                 name == QLatin1String("QGroupBox"))
            grow = labelExtra + fieldExtra;
        else if (name == QLatin1String("QPushButton"))
        {
            grow = buttonExtra;
            // Growth is taken off the shift so that the right edge moves as far as the dialog's:
            // 70 - 20 = 50 to the right plus 20 wider.
            shift = labelExtra + fieldExtra - buttonExtra;
            const auto* button = static_cast<const QPushButton*>(child);
            // The default button moves by another buttonExtra less (30 in that example), which
            // leaves room for a grown button on its right: its right edge and that button's left
            // edge both move by 50.
            if (button->isDefault())
                shift -= buttonExtra;
        }
        else if (name == QLatin1String("QComboBox") || name == QLatin1String("QLineEdit"))
        {
            grow = fieldExtra;
            shift = labelExtra;
        }
        else
            shift = labelExtra + fieldExtra;
        if (grow != 0)
            child->setFixedWidth(child->width() + grow);
        if (shift != 0)
            child->move(child->x() + shift, child->y());
    }
}

void markRequiredLabel(QLabel* label)
{
    // The mark is part of the text, so calling twice adds it once, but replacing the text loses
    // it.
    if (!label->text().contains(QLatin1Char('*')))
        label->setText(label->text() + QStringLiteral(" *"));
}

void markRequiredLabel(scl::CWidgetStatic& label)
{
    // The control keeps its own text (it draws it), so the mark goes through the control.
    if (!label.isWindow())
        return;
    const lum::base::CStringUtf8 current = label.text();
    if (current.toStdString().find('*') == std::string::npos)
        label.setText(lum::base::CStringUtf8(current.toStdString() + " *"));
}

void showOneOfButtons(bool enable, int index, std::initializer_list<scl::IButton*> buttons)
{
    int position = 0;
    for (scl::IButton* button : buttons)
    {
        // Counted before the skip below, so a null entry still uses up its position. An index
        // outside the list, such as -1, matches nothing and hides every button.
        const bool chosen = position++ == index;
        scl::IWindow* window = button ? scl::WIN(button) : nullptr;
        if (!window || !window->isWindow())
            continue;
        window->showWindow(chosen);
        window->setEnabled(chosen && enable);
    }
}

// The Qt dialog does not override this, and an installed dialog that does not either will open
// Qt's real folder dialog.
QString IFileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString askSaveFileName(QWidget* parent, const CSaveFileTexts& texts, const QString& start,
                        const QString& filter)
{
    QFileDialog dialog(parent, texts.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The name need not exist yet, and only one can be chosen, which is why the first selected
    // file is the whole answer.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setNameFilters(filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    const QFileInfo startInfo(start);
    // A folder just opens there; any other path opens its folder with the file name already filled
    // in.
    if (startInfo.isDir())
        dialog.setDirectory(start);
    else
    {
        dialog.setDirectory(startInfo.absolutePath());
        dialog.selectFile(startInfo.fileName());
    }
    // The list shows names only: the detail view's column titles are Qt's own English.
    dialog.setViewMode(QFileDialog::List);
    const std::pair<QFileDialog::DialogLabel, const QString*> labels[] = {
        {QFileDialog::LookIn, &texts.lookIn},
        {QFileDialog::FileName, &texts.fileName},
        {QFileDialog::FileType, &texts.fileType},
        {QFileDialog::Accept, &texts.save},
        {QFileDialog::Reject, &texts.cancel}};
    for (const auto& [label, text] : labels)
        if (!text->isEmpty())
            dialog.setLabelText(label, *text);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return fileDialog().getExistingDirectory(parent, caption, folder);
}

void setFileDialog(IFileDialog* dialog)
{
    g_fileDialog = dialog;
}

bool chooseAvatarImage(scl::IWindow* parent, const gui::CSkinLS& skin, scl::CImage& image)
{
    const QString path = chooseFile(parent, skin, "dlg.avatar-mngr.file-dialog.image-files-filter",
                                    "dlg.avatar-mngr.file-dialog.all-files-filter",
                                    "dlg.avatar-mngr.file-dialog.caption", QString());
    // Cancelling leaves the image as it was and counts as success, so false means only that a
    // chosen file did not load.
    if (path.isEmpty())
        return true;
    return image.load(utf8(path));
}

lum::base::CStringUtf8 chooseSoundFile(scl::IWindow* parent, const gui::CSkinLS& skin,
                                       const lum::base::CStringUtf8& folder)
{
    return utf8(chooseFile(parent, skin, "dlg.options.sound.file-dialog.sound-files-filter",
                           "dlg.options.sound.file-dialog.all-files-filter",
                           "dlg.options.sound.file-dialog.caption", scl::toQString(folder)));
}

void fitImage(scl::CImage& image, const scl::CSize& maximum)
{
    if (image.isEmpty() || maximum.width <= 0 || maximum.height <= 0)
        return;
    // An image that already fits is left alone, so nothing is ever enlarged.
    if (image.width() <= maximum.width && image.height() <= maximum.height)
        return;
    const double rw = static_cast<double>(image.width()) / maximum.width;
    const double rh = static_cast<double>(image.height()) / maximum.height;
    int width = maximum.width;
    int height = maximum.height;
    // The side that is further over its limit decides, and the other is divided by the same ratio.
    // For 800x400 into 200x200 the ratios are 4 and 2, so the width is 200 and the height 400 / 4
    // = 100.
    if (rw >= rh)
        height = static_cast<int>(std::round(image.height() / rw));
    else
        width = static_cast<int>(std::round(image.width() / rh));
    scl::CImage scaled;
    image.scaled(width, height, scaled);
    image = scaled;
}

bool documentsFolder(lum::base::CStringUtf8& folder)
{
    return firstLocation(QStandardPaths::DocumentsLocation, folder);
}
bool documentsFolder(QString& folder)
{
    return firstLocation(QStandardPaths::DocumentsLocation, folder);
}
bool picturesFolder(lum::base::CStringUtf8& folder)
{
    return firstLocation(QStandardPaths::PicturesLocation, folder);
}
bool picturesFolder(QString& folder)
{
    return firstLocation(QStandardPaths::PicturesLocation, folder);
}

void setAspectRatioNotificationQueue(cdm::INotificationQueue* queue)
{
    g_aspectQueue = queue;
}

// Looked up on every call instead of being stored, so the answer follows the installed queue and
// the current data model.
cdm::INotificationQueue* aspectRatioNotificationQueue()
{
    if (g_aspectQueue)
        return g_aspectQueue;
    cc::CAppManager* manager = cc::CAppManager::instance();
    cdm::CClientDataModel* model = manager ? manager->dataModel() : nullptr;
    return model ? &model->notificationQueue() : nullptr;
}

} // namespace Poker::utils

namespace
{

struct CAspectItem
{
    int id;
    const char* text;
};

// Each id is both the menu command and the shape number given to the loader. menuItemTriggered
// accepts 1 to 9 only, so a new entry needs that range widened too.
const CAspectItem kAspectItems[] = {
    {1, "Switch to 13x6 screen"},  {2, "Switch to 18.5x9 screen"}, {3, "Switch to 2x1 screen"},
    {4, "Switch to 16x9 screen"},  {5, "Switch to 17x10 screen"},  {6, "Switch to 5x3 screen"},
    {7, "Switch to 16x10 screen"}, {8, "Switch to 3x2 screen"},    {9, "Switch to 4x3 screen"},
};

// Kept until the process ends (its Qt menu must not outlive the application object).
CScreenAspectRatioSelectionMenuProvider* g_provider = nullptr;

} // namespace

// Null until the menu has been asked for once; ensureInstance is what creates the provider.
CScreenAspectRatioSelectionMenuProvider* CScreenAspectRatioSelectionMenuProvider::instance()
{
    return g_provider;
}

CScreenAspectRatioSelectionMenuProvider& CScreenAspectRatioSelectionMenuProvider::ensureInstance()
{
    if (!g_provider)
        g_provider = new CScreenAspectRatioSelectionMenuProvider();
    return *g_provider;
}

CScreenAspectRatioSelectionMenuProvider::CScreenAspectRatioSelectionMenuProvider()
    : m_menu(Poker::scl::IMenu::createInstance(0, false))
{
    m_menu->setEventProcessor(this);
}

Poker::scl::IMenu& CScreenAspectRatioSelectionMenuProvider::menu() const
{
    return *m_menu;
}

void CScreenAspectRatioSelectionMenuProvider::show(Poker::gui::CResLoader& loader,
                                                   const Poker::scl::CPoint& position)
{
    // Kept as a bare pointer and read when an item is clicked, so the loader must outlive the open
    // menu. It is set before the popup for the same reason.
    m_loader = &loader;
    // One menu serves every call; without clearing, the nine entries would be added again each
    // time.
    m_menu->clear();
    for (const CAspectItem& entry : kAspectItems)
    {
        Poker::scl::IMenuItem* item = Poker::scl::IMenuItem::createInstance(
            0, lum::base::CStringUtf8(entry.text), entry.id, lum::base::CStringUtf8(), false);
        if (entry.id == loader.aspectRatioKind())
            item->setChecked(true);
        m_menu->appendItem(item);
    }
    m_menu->popup(position);
}

void CScreenAspectRatioSelectionMenuProvider::menuItemTriggered(Poker::scl::IMenu*, Poker::scl::IMenuItem*,
                                                                int commandId)
{
    if (commandId < 1 || commandId > 9 || !m_loader)
        return;
    Poker::cdm::INotificationQueue* queue = Poker::utils::aspectRatioNotificationQueue();
    if (!queue)
    {
        // With no queue to notify, the shape still reaches this loader, but
        // chooseScreenAspectRatioClass is not run.
        m_loader->setAspectRatioClass(commandId);
        return;
    }
    // Separate Chinese-poker table skins are never switched on in this client.
    Poker::gui::chooseScreenAspectRatioClass(commandId, *m_loader, *queue, false);
}

void showScreenAspectRatioSelectionMenu(Poker::gui::CResLoader& loader, const Poker::scl::CPoint& position)
{
    CScreenAspectRatioSelectionMenuProvider::ensureInstance().show(loader, position);
}
