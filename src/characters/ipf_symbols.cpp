// Lookups in the symbol and entity tables.
#include "characters/ipf_symbols.h"

#include "host/text_case.h"

namespace quillon {

namespace {

// Byte -> row of kIpfSymbolTable (+1), 0 for no row; the first row for a byte wins.
constexpr std::array<std::uint8_t, 256> makeSymbolIndex() {
    std::array<std::uint8_t, 256> index{};
    for (std::size_t row = kIpfSymbolTable.size(); row-- > 0;)
        index[kIpfSymbolTable[row].character] = static_cast<std::uint8_t>(row + 1);
    return index;
}

constexpr std::array<std::uint8_t, 256> kSymbolIndex = makeSymbolIndex();

} // namespace

std::string_view ipfSymbolFor(std::uint8_t c) {
    const std::uint8_t row = kSymbolIndex[c];
    return row == 0 ? std::string_view() : kIpfSymbolTable[row - 1].symbol;
}

const EntityRow* findEntity(std::string_view name) {
    for (const EntityRow& row : kEntityTable)
        if (equalsIgnoringCase(row.name, name)) return &row;
    return nullptr;
}

} // namespace quillon
