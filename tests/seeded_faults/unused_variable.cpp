// A warning of the project's own list, which a strict build must treat as an error: this source
// must not compile there; elsewhere it compiles, with the warning.
int answer() {
    int unused = 42; // read nowhere: -Wunused-variable, MSVC's C4189
    return 0;
}
