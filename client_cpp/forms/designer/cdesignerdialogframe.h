#pragma once

#include <initializer_list>

class QDialog;
class QWidget;

namespace Poker::forms
{

// A text of a designer dialog that the string bundle may replace: a label, button, check box
// or group box and its string id.
struct CDesignerText
{
    QWidget* widget;
    const char* id;
};

// The frame shared by the dialogs laid out in Qt Designer (compiled-in forms, plain QDialogs):
// their English texts give way to the string bundle's, they are scaled from their base size to
// the screen's and centred, and widened for a language with long texts.
class CDesignerDialogFrame
{
public:
    // The sink code of the designer dialogs that receive notifications.
    static constexpr int kSinkCode = 1024;
    // The language whose texts need wider designer dialogs, and by how many pixels.
    static constexpr const char* kLongTextLanguage = "ge";
    static constexpr int kLongTextExtra = 45;

    // Fixed size, no context-help button.
    static void fixWindow(QDialog* dialog);
    // The widget's text (a group box's title) becomes the bundle's text of the id when the
    // process-wide bundle holds it; false when it does not (the text stays).
    static bool setTextIfKnown(QWidget* widget, const char* id);
    // The window title and each listed text, as setTextIfKnown; a null title id keeps the title.
    static void applyTexts(QDialog* dialog, const char* titleId, std::initializer_list<CDesignerText> texts);
    // Whether the bundle's language suffix is the long-text language.
    static bool isLongTextLanguage();
    // The dialog grows by `extra` pixels; each label among its direct children gets wider in
    // place and every other child moves right.
    static void widen(QDialog* dialog, int extra);
    // widen by kLongTextExtra when isLongTextLanguage.
    static void widenForLanguage(QDialog* dialog);
    // Scaled by the screen's base size (1.5 × the logical DPI) over the dialog's base size,
    // then centred on the screen.
    static void scaleAndCenter(QDialog* dialog);
};

} // namespace Poker::forms
