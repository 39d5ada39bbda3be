// The longest word of a text given piece by piece: a word is a run of characters
// without a blank, a tab or a line end, and a run may go on from one piece into the
// next. A table column as wide as its longest word has no word the IPF compiler cuts:
// the compiler's words also end at punctuation and at tags, and count a symbol such
// as &colon. as one character, so none of them is longer than the run counted here.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillon {

class LongestWord {
  public:
    // Counts the bytes of `piece` as written, going on with the run the last piece
    // ended in.
    void add(std::string_view piece);
    // Ends the run the pieces so far end in, as a blank would.
    void endWord() { current_ = 0; }
    std::size_t length() const { return longest_; }

  private:
    std::size_t current_ = 0; // the run the pieces so far end in
    std::size_t longest_ = 0;
};

} // namespace quillon
