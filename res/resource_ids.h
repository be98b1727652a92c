#pragma once
// Resource identifiers shared by the programs' code and their .rc files.

// The program icon (the first icon group, so the one the shell shows for the exe).
#define IDI_TESSARO 1
