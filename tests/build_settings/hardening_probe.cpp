// Compiled with a source's own compile command, to show what the hardening makes of code: a frame
// larger than a page, which stack-clash protection probes a page at a time, and a buffer that
// escapes unwritten, which -ftrivial-auto-var-init=zero clears first and a canary guards.
void use(char* buffer);

void largeFrame() {
    char frame[1 << 20];
    use(frame);
}

void unwrittenBuffer() {
    char buffer[64];
    use(buffer);
}
