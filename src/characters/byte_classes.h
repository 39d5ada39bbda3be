// What each byte of a page is to the scanner: one table per way of reading a page,
// built from the IPF symbol table and the bytes the scanner reads on their own.
#pragma once

#include "characters/ipf_symbols.h"
#include "characters/page_encoding.h"

#include <array>
#include <cstdint>

namespace quillon {

enum class ByteClass : std::uint8_t {
    Ordinary,       // copied as it is, one column
    Blank,          // a space: one column, and the end of a line past the wrap column
    NoBreakSpace,   // 0xA0 of a page read as it is, which is read as a blank
    Reserved,       // written as its IPF symbol, no column
    Tab,            // eight spaces, one column
    LineEnd,        // a line end
    CarriageReturn, // dropped, as reading in text mode drops it
    Control,        // any other control byte: copied as it is, one column
    Stop,           // a tag, an entity, NUL, Ctrl-Z or a byte of an encoded character
};

using ByteClassTable = std::array<ByteClass, 256>;

// With `decoding`, every byte above 0x7F starts an encoded character.
constexpr ByteClassTable makeByteClassTable(bool decoding) {
    ByteClassTable classes{};
    for (int byte = 0; byte < 0x20; ++byte)
        classes[byte] = ByteClass::Control;
    for (int byte = 0x20; byte < 0x100; ++byte)
        classes[byte] = ByteClass::Ordinary;
    classes['\t'] = ByteClass::Tab;
    classes['\n'] = ByteClass::LineEnd;
    classes['\r'] = ByteClass::CarriageReturn;
    classes[0x00] = ByteClass::Stop; // the end of the page
    classes[0x1A] = ByteClass::Stop; // the end of the page when it is the last byte
    classes[0x7F] = ByteClass::Control;
    classes[' '] = ByteClass::Blank;
    classes[0xA0] = ByteClass::NoBreakSpace;
    for (const IpfSymbol& row : kIpfSymbolTable)
        classes[row.character] = ByteClass::Reserved;
    classes['<'] = ByteClass::Stop;
    classes['&'] = ByteClass::Stop;
    if (decoding)
        for (int byte = 0x80; byte < 0x100; ++byte)
            classes[byte] = ByteClass::Stop;
    return classes;
}

inline constexpr ByteClassTable kPassThroughByteClasses = makeByteClassTable(false);
inline constexpr ByteClassTable kDecodedByteClasses = makeByteClassTable(true);

inline const ByteClassTable& byteClassesFor(PageEncoding encoding) {
    return encoding == PageEncoding::PassThrough ? kPassThroughByteClasses : kDecodedByteClasses;
}

// Whether every byte from `first` to `last` is of `kind` in `classes`.
constexpr bool allOfClass(const ByteClassTable& classes, int first, int last, ByteClass kind) {
    for (int byte = first; byte <= last; ++byte)
        if (classes[byte] != kind) return false;
    return true;
}

} // namespace quillon
