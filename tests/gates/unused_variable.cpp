// A warning of the project's own list, which a strict build must treat as an error: this source
// must not compile there.
int answer() {
    const int unused = 42;
    return 0;
}
