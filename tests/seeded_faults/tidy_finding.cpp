// The seed of the tidy gate: code that compiles cleanly, warnings and all, and that clang-tidy, as
// the project runs it, refuses: a variable declared without a value.
int main() {
    int unset;
    unset = 0;
    return unset;
}
