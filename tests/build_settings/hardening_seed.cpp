// The seed of the hardening checks: a program built with none of the project's hardening, on which
// each of them must fail.
#include <cstdio>

int main() {
    std::puts("unhardened");
    return 0;
}
