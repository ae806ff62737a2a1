// Linked into sanitized programs only. Mesa, and the D-Bus library that SDL loads, never free a few kilobytes: this
// excuses those, and no other leak.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The driver's threads keep blocks of thread-local storage that the sanitizer tracks through __tls_get_addr. At
/// exit it can find one of those records half written and crash while it looks for leaks. Our own thread-locals are
/// static and still scanned; only the driver's dynamic ones go unwatched.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// A suppression can't name a library that has been unloaded, so none is.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
