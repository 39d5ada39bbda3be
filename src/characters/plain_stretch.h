// Finding the end of a stretch of plain page text, the bytes the scanner copies as
// they are: with SSE2, sixteen bytes at a time, on x86-64; byte by byte elsewhere.
#pragma once

#include "characters/byte_classes.h"

#include <cstddef>
#include <string_view>

namespace quillon {

// The first position at or after `from` whose byte is neither Ordinary nor a blank at
// a position before `blanksBefore`; bytes.size() when there is none.
std::size_t plainStretchEnd(const ByteClassTable& classes, std::string_view bytes, std::size_t from,
                            std::size_t blanksBefore);

// The same, byte by byte through the table: the path of hosts without SSE2, and the
// tail of the vector path.
std::size_t plainStretchEndByteByByte(const ByteClassTable& classes, std::string_view bytes, std::size_t from,
                                      std::size_t blanksBefore);

// The end of a stretch of a tag's text that reading takes as it is: the first ">",
// carriage return or Ctrl-Z at or after `from`, or no-break space when
// `noBreakSpaceStops` (a page read as it is reads it as a blank); bytes.size() when
// there is none. Adds the line ends before it to `lineEnds`.
std::size_t tagStretchEnd(std::string_view bytes, std::size_t from, bool noBreakSpaceStops, std::size_t& lineEnds);
std::size_t tagStretchEndByteByByte(std::string_view bytes, std::size_t from, bool noBreakSpaceStops,
                                    std::size_t& lineEnds);

// Whether plainStretchEnd and tagStretchEnd take sixteen bytes at a time here.
bool plainStretchUsesVectors();

} // namespace quillon
