#pragma once
// Long lines of a text broken to a width, for a window that shows the text
// as it is given and would otherwise grow to its widest line (a message
// box: its own wrapping breaks at spaces and between Japanese characters,
// never inside a path or another run of letters).
#include <functional>
#include <string>

// The width of one line of text (no line feed in it) as it is shown, in
// pixels of the font it is shown in.
using tLineWidth = std::function<int(const std::string& strLine)>;

// Every line of the text wider than nLimit is broken into lines that fit:
// after the last path separator that fits (a separator stays at the end of
// its line; the second byte of a double-byte character is never one), else
// after the last space that fits, else after the last whole character that
// fits (at least one character a line). Lines that fit and the text's own
// line feeds stay as they are; nothing but line feeds is added.
std::string BreakLongLines(const std::string& strText, int nLimit, const tLineWidth& width);
