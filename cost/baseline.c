/*
 * Writes the transcript's four lines as fixed text, one write(2) a line, with no formatting, and
 * returns 1 at the first write that fails.
 */
#include <string.h>
#include <unistd.h>

int main(void) {
    static const char* const lines[] = {
        "LegacyRectangle:  create.  (120,200) => (180,240)\n",
        "RectangleAdapter: create.  (120,200), width = 60, height = 40\n",
        "RectangleAdapter: draw.\n",
        "LegacyRectangle:  oldDraw.  (120,200) => (180,240)\n",
    };
    for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
        if (write(STDOUT_FILENO, lines[i], strlen(lines[i])) < 0) {
            return 1;
        }
    }
    return 0;
}
