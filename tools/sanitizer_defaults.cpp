// Defaults for sanitized builds, linked into every executable of such a build. Leak reports
// from system libraries (font caches, X11, D-Bus, Qt's platform plugins) are suppressed; our
// own code is never listed here.
extern "C" {

const char* __asan_default_options() {
    // libxkbcommon hands non-terminated strings to strndup, which the interceptor misreads.
    return "detect_leaks=1:abort_on_error=1:intercept_strndup=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libQt6Core.so\n"
           "leak:libQt6Gui.so\n"
           "leak:libQt6Widgets.so\n"
           "leak:libQt6XcbQpa.so\n"
           "leak:libqxcb.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n";
}

}  // extern "C"
