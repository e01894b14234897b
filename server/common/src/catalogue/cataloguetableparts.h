#pragma once

#include "catalogue/cataloguefields.h"

#include <vector>

// The message table in four parts (cataloguetablepart1.cpp .. cataloguetablepart4.cpp), each
// appending its types to <table> in registration order.
namespace Poker
{
namespace catalogue
{

void appendTablePart1(std::vector<CMessageDefinition>& table);
void appendTablePart2(std::vector<CMessageDefinition>& table);
void appendTablePart3(std::vector<CMessageDefinition>& table);
void appendTablePart4(std::vector<CMessageDefinition>& table);

} // namespace catalogue
} // namespace Poker
