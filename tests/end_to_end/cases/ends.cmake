# ends: it ends by itself, within the time limit, whatever it writes.
run(plain)
