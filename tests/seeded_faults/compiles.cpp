// Code that compiles, for the compile check to refuse: a check that let it through as code that
// does not compile would pass every item of the README whatever it compiled.
int answer() {
    return 42;
}
