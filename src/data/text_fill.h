// Text filled or cut to a width. Texts are UTF-8; a width counts the bytes the text takes in
// CP932, the fixed-pitch measure of the grid, the files and the command line: a half-width
// character (ASCII, half-width katakana) counts one, any other two, and U+FFFD, which stands for
// one byte that was no character, one.
#pragma once

#include <string>
#include <string_view>

namespace zv {

size_t textWidth(std::string_view utf8);
// The longest front of whole characters no wider than width.
std::string_view leadingWidth(std::string_view utf8, size_t width);

std::string padLeft(std::string_view text, int width);   // blanks in front up to width
std::string padRight(std::string_view text, int width);  // blanks after up to width
std::string zeroPad(std::string_view text, int width);   // "0" in front up to width
std::string dropLast(std::string_view text, int n);      // without its last n bytes

}  // namespace zv
