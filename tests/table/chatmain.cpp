// Test entry of the table's chat views: local time pinned to UTC, the content folder the build
// writes loaded as the client's skin and the process-wide texts.
#include "../support/guitestmain.h"

int main(int argc, char** argv)
{
    return Poker::testsupport::runGuiTests(argc, argv, "UTC", KAV_CONTENT_DIR);
}
