/* Linked into every program of a sanitizer build only. Shared libraries stay loaded to the end, so
 * that what a system library (the GL driver above all) keeps for the life of the process is
 * reported under its library's name, which the leak and race suppressions can then name. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
