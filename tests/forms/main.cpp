// Test entry of the forms: local time pinned to UTC+3, the content folder the build writes loaded
// as the client's skin.
#include "../support/guitestmain.h"

int main(int argc, char** argv)
{
    return Poker::testsupport::runGuiTests(argc, argv, "XYZ-3", KAV_CONTENT_DIR);
}
