#pragma once
// An error nothing can recover from, the memory manager's own and others:
// the handler the application installed with the memory manager hears of it
// first, then the "Fatal Error" box shows `text` and the process ends with
// code -1.

[[noreturn]] void ReportFatalError(const char16_t* text);
