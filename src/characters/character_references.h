// Character references in attribute values (&amp; &eacute; &#233; &#xE9;), decoded
// into the bytes the page itself would write for their characters.
#pragma once

#include "characters/page_encoding.h"

#include <string>
#include <string_view>

namespace quillon {

// Appends `character` as a page in `encoding` writes it: UTF-8 bytes in a UTF-8 page,
// the code page's byte in a windows-1252, ISO-8859-15 or passed-through (code page
// 850) page. False, with nothing appended, when the encoding has no byte for it.
bool appendInPageEncoding(std::string& out, char32_t character, PageEncoding encoding);

// Appends `text` with its character references replaced by their characters, as
// appendInPageEncoding writes them. A named reference ends with ";" and its name
// compares exactly; a numeric one (decimal, or "x" and hexadecimal digits) may go
// without its ";". A reference that names no character, or whose character the
// page's encoding cannot hold, is kept as written; one that stands for a control
// character other than tab and line feed is dropped.
void appendDecodedReferences(std::string& out, std::string_view text, PageEncoding encoding);

} // namespace quillon
