#pragma once

// Resources the Win32 window loads from its own module; shared by the
// resource script and the code.

#define IDI_FORM1 1
#define IDR_BACKGROUND 101
#define IDR_BACKGROUND_2X 102
