#pragma once

class QMessageBox;

namespace Poker::scl
{

// Gives the plain box's standard buttons (Yes, No, OK, Cancel, Close) the texts of the string
// bundle in the session's language; a button without a text there keeps Qt's.
void applyBoxButtonTexts(QMessageBox& box);

} // namespace Poker::scl
