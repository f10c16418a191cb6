#pragma once
// The state of one search for a process's main window: the process sought
// and the window found. CommonFun::enumProcessWindowProc fills it while the
// top-level windows are visited.

#include "platform/WindowSystem.h"

struct ProcessWindowSearch
{
    ProcessId processId = 0;
    WindowHandle window = 0;  // set by the search; 0 while none is found
};
