#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"

#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace Poker::scl
{
class CImage;
class CWidgetStatic;
class IButton;
class IWindow;
} // namespace Poker::scl

namespace Poker::gui
{
class CResLoader;
class CSkinLS;
} // namespace Poker::gui

namespace Poker::cdm
{
class INotificationQueue;
}

namespace Poker::utils
{

// Scales the widget and every descendant once by the factors: a dialog grows about its centre
// and gets fixed sizes (base size reset to -1, -1), other widgets scale position and size. With
// `fonts` the widget's and its direct children's pixel fonts scale too (a point-size font stays).
void scaleWidget(QWidget* widget, bool fonts, double xFactor, double yFactor);
// The desktop's logical dots per inch times 1.5.
int baseScreenWidth();
int baseScreenHeight();
// The widget's base size, or the screen value when it has none (so the factor is 1).
int widgetBaseWidth(const QWidget* widget);
int widgetBaseHeight(const QWidget* widget);

void moveDlgToCenterScreen(QWidget* dlg);
// Centred in the parent widget's own coordinates; on the screen without one.
void moveDlgToCenterParent(QWidget* dlg);
// Shows, un-minimizes, or raises and activates the window.
void makeForeground(QWidget* dlg);
// Widens a designer dialog for a language with long texts (label, button and field extras).
void resizeFilterForLongLocale(QWidget* dlg, int labelExtra, int buttonExtra, int fieldExtra);

// Appends " *" unless the text holds a '*' already.
void markRequiredLabel(QLabel* label);
void markRequiredLabel(scl::CWidgetStatic& label);

// The button at `index` shown and enabled as `enable` says, every other one hidden and
// disabled; null buttons and buttons without a window are skipped but keep their position.
void showOneOfButtons(bool enable, int index, std::initializer_list<scl::IButton*> buttons);

// The open-file dialog; tests install a double.
class IFileDialog
{
public:
    virtual ~IFileDialog() = default;
    // The chosen path; empty when the player cancels.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, const QString& selectedFilter) = 0;
    // The chosen folder (directories only, links not resolved); empty when the player cancels.
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);
};
// The installed dialog (not owned); nullptr restores Qt's.
void setFileDialog(IFileDialog* dialog);

// The words of a save-file dialog, from the skin of the form that asks.
struct CSaveFileTexts
{
    QString caption;
    QString lookIn;
    QString fileName;
    QString fileType;
    QString save;
    QString cancel;
};
// The save-file dialog in the skin's words (a platform dialog keeps its own); the chosen path, empty
// when the player cancels.
QString askSaveFileName(QWidget* parent, const CSaveFileTexts& texts, const QString& start,
                        const QString& filter);
// The folder the player picks with the installed dialog; empty when cancelled.
QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder);

// True when the player cancels; else whether the chosen file loaded into the image.
bool chooseAvatarImage(scl::IWindow* parent, const gui::CSkinLS& skin, scl::CImage& image);
// The chosen path; empty when the player cancels.
lum::base::CStringUtf8 chooseSoundFile(scl::IWindow* parent, const gui::CSkinLS& skin,
                                       const lum::base::CStringUtf8& folder);
// Shrinks the image to fit the maximum size, keeping its proportions.
void fitImage(scl::CImage& image, const scl::CSize& maximum);

// The platform's first documents (pictures) folder; false and the output unchanged without one.
bool documentsFolder(lum::base::CStringUtf8& folder);
bool documentsFolder(QString& folder);
bool picturesFolder(lum::base::CStringUtf8& folder);
bool picturesFolder(QString& folder);

// The queue the screen-shape menu posts its skin-changed notifications to: the application's
// data model unless one is installed (nullptr goes back to it).
void setAspectRatioNotificationQueue(cdm::INotificationQueue* queue);
// The queue in use; null without an installed one and without a data model.
cdm::INotificationQueue* aspectRatioNotificationQueue();

} // namespace Poker::utils

// Pops up the menu of screen shapes for the loader at the position; the chosen shape goes to
// the loader and the table skins' loaders, and the open dialogs lay themselves out again.
void showScreenAspectRatioSelectionMenu(Poker::gui::CResLoader& loader, const Poker::scl::CPoint& position);
