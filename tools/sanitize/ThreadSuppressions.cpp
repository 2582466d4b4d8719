// What the thread sanitizer reports about a library rather than about the
// program, for the program's thread-sanitizer build only.
//
// When the display connection is lost, the program takes the loss in its own
// time (the I/O-error exit handler returns); libX11 has then already released
// the display's lock on its error path and releases it once more on the way
// out of the failed call.
extern "C" const char* __tsan_default_suppressions() { return "mutex:libX11.so.6\n"; }
