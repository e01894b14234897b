// Test entry: local time pinned to UTC+3.
#include "../support/guitestmain.h"

int main(int argc, char** argv)
{
    return Poker::testsupport::runGuiTests(argc, argv);
}
