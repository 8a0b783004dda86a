#include "mark_symbols.h"

#include <stdexcept>

namespace zv {

std::string_view markSymbol(int pick) {
    if (pick < 0 || pick >= kMarks) throw std::out_of_range("pick position");
    return ownMarkSymbol(pick);
}

std::string_view ownMarkSymbol(int mark) { return kOwnMarkSymbolsUtf8.at(size_t(mark)); }

}  // namespace zv
