/*
 * Builds one value's mail text; with suffix "/h", a shownForms[3] of "5" gives "≈ 5n/h<br>" first.
 */
#include "converter/ValueMailLines.h"

std::string valueMailLines(const std::array<std::string, 4>& shownForms, const std::string& suffix) {
    return "\u2248 " + shownForms[3] + "n" + suffix + "<br>\u2248 " + shownForms[2] + "\u03bc" + suffix +
           "<br>\u2248 " + shownForms[1] + "m" + suffix + "<br>\u2248 " + shownForms[0] + suffix + "<br>";
}
