#pragma once

// TH's context menu as it would open now, its entries (Form1's menu ids)
// enabled as they apply to the box and to whether anything was converted;
// the caller destroys it.

#include <windows.h>

HMENU makeOutputMenu(HWND outputBox, bool converted);
