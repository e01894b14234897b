/*
 * Passes the arguments on and returns the result as exit code.
 */
#include "main/cprogram.h"

int main(int argc, char** argv)
{
    return Poker::main::main(argc, argv);
}
