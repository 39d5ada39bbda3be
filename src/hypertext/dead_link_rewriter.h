// Copies a finished book, fed in blocks of any size, changing only its dead links:
// a link whose panel number is dead and has a target gets that target's attribute in
// place of its "res=N"; one whose target page was never converted loses its link
// tags (":link ..." and, for a text link, the ":elink." that closes it), its text and
// the line end before it staying. Every other byte is copied as it is.
//
// The links it looks at are the ones the run writes, each at the start of a line:
// ":link reftype=hd res=N." before a text link's text, ":link reftype=hd res=N x=..."
// for an image-map area and ":link reftype=hd res=N." before a line ":eartlink." for
// a picture inside a text link (tags of their own lines, without text). Page text
// never holds a raw colon, so a colon outside a comment line is always a tag's.
#pragma once

#include "host/output_sink.h"
#include "hypertext/dead_links.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

class DeadLinkRewriter {
  public:
    DeadLinkRewriter(const DeadLinks& dead, OutputSink& out);

    // False once a write has failed.
    bool feed(std::string_view block);
    // Writes what is still held; false once a write has failed.
    bool finish();

    std::size_t repointed() const { return repointed_; }
    std::size_t writtenAsText() const { return writtenAsText_; }

  private:
    enum class Dropping { Nothing, AreaTag, AreaLineEnd };

    // Handles the window's bytes; without `atEnd` it stops before a link that the
    // bytes held cannot yet tell, leaving it in the window.
    void process(bool atEnd);
    // Handles the numbered link whose tag starts at window position `colon`, with all
    // the bytes that decide it held; returns the position after what it decided.
    std::size_t handleLink(std::size_t colon);
    // Writes the window's bytes up to `to` that are not yet written or dropped.
    void copyTo(std::size_t to);
    // Whether the line holding window position `position` is a comment line.
    bool inCommentLine(std::size_t position) const;

    const DeadLinks& dead_;
    OutputSink& out_;
    // The bytes not yet handled, behind the last byte handled (kept to see the line
    // end before a link).
    std::string window_;
    std::size_t handled_ = 0;          // window bytes before this one are written or dropped
    bool windowLineIsComment_ = false; // of the line the window starts in
    bool dropNextLinkEnd_ = false;
    Dropping dropping_ = Dropping::Nothing;
    bool failed_ = false;
    std::size_t repointed_ = 0;
    std::size_t writtenAsText_ = 0;
};

} // namespace quillon
