// Text filled to a width in CP932 bytes.
#include "text_fill.h"

namespace zv {
namespace {

// The byte length of the UTF-8 character led by lead, and its width.
struct Character {
    size_t length;
    size_t width;
};

Character characterAt(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {1, 1};
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > text.size() - pos) length = text.size() - pos;
    if (length != 3) return {length, 2};
    // U+FF61..U+FF9F (half-width katakana) and U+FFFD are one byte wide: EF BD A1..EF BE 9F, EF BF BD.
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    const auto third = static_cast<unsigned char>(text[pos + 2]);
    const unsigned code = ((lead & 0x0Fu) << 12) | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
    const bool halfWidth = (code >= 0xFF61 && code <= 0xFF9F) || code == 0xFFFD;
    return {3, halfWidth ? size_t{1} : size_t{2}};
}

size_t fillNeeded(std::string_view text, int width) {
    if (width <= 0) return 0;
    const size_t taken = textWidth(text);
    return taken < static_cast<size_t>(width) ? static_cast<size_t>(width) - taken : 0;
}

std::string padFront(std::string_view text, int width, char fill) {
    const size_t count = fillNeeded(text, width);
    std::string out;
    out.reserve(count + text.size());
    out.append(count, fill).append(text);
    return out;
}

}  // namespace

size_t textWidth(std::string_view utf8) {
    size_t width = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const Character c = characterAt(utf8, pos);
        pos += c.length;
        width += c.width;
    }
    return width;
}

std::string_view leadingWidth(std::string_view utf8, size_t width) {
    size_t pos = 0, taken = 0;
    while (pos < utf8.size()) {
        const Character c = characterAt(utf8, pos);
        if (taken + c.width > width) break;
        pos += c.length;
        taken += c.width;
    }
    return utf8.substr(0, pos);
}

std::string padLeft(std::string_view text, int width) { return padFront(text, width, ' '); }

std::string zeroPad(std::string_view text, int width) { return padFront(text, width, '0'); }

std::string padRight(std::string_view text, int width) {
    const size_t fill = fillNeeded(text, width);
    std::string out;
    out.reserve(text.size() + fill);
    out.append(text).append(fill, ' ');
    return out;
}

std::string dropLast(std::string_view text, int n) {
    if (n <= 0) return std::string(text);
    if (text.size() <= static_cast<size_t>(n)) return {};
    return std::string(text.substr(0, text.size() - n));
}

}  // namespace zv
