# arguments-ignored: with arguments it does what it does with none.
run(plain)
run(given WITH_ARGUMENTS)
expect_same_run(plain given "Giving it arguments")
