# cmake -D "WHY=TEXT" -P fail.cmake: a test that fails, saying WHY, where configure found that the
# rule it checks is broken before there is anything to build: a mistake in the code fails a test,
# never the configure.
message(FATAL_ERROR "${WHY}")
