// Test entry of the table window tests: a GUI application with the content folder's skins
// loaded as the program loads them.
#include "guitestmain.h"

int main(int argc, char** argv)
{
    return Poker::testsupport::runGuiTests(argc, argv, "XYZ-3", KAV_CONTENT_DIR);
}
