// The separator comment.
#include "driver/separator_comment.h"

#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"

namespace quillon {

// Introduces a page with its name in an IPF comment; the leading newline puts the comment's dot in
// the first column.
void writeSeparatorComment(ConversionState& state) {
    std::string text = "\n.*---------------------------------[ ";
    text += ipfCommentText(state.currentFileName());
    text += " ]-----------------------------------\n";
    writeIpf(state, text, false);
}

} // namespace quillon
