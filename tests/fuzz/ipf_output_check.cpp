// The check of a book against the IPF that quillon writes.
#include "ipf_output_check.h"

#include "characters/ipf_symbols.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>

namespace quillon::fuzz {

namespace {

// An attribute a tag is written with: "name" stands alone, "name=" takes a value.
using Attributes = std::span<const std::string_view>;

// The name is held without its colon. With an empty attribute list, any attribute on the tag is a
// fault.
struct TagRow {
    std::string_view name;
    Attributes attributes;
};

constexpr std::array<std::string_view, 1> kDocProf{"toc="};
constexpr std::array<std::string_view, 3> kHeading{"res=", "id=", "name="};
constexpr std::array<std::string_view, 2> kFont{"facename=", "size="};
constexpr std::array<std::string_view, 9> kLink{
    "reftype=", "res=", "refid=", "object=", "data=", "x=", "y=", "cx=", "cy="};
constexpr std::array<std::string_view, 2> kArtwork{"name=", "runin"};
constexpr std::array<std::string_view, 1> kTable{"cols="};
constexpr std::array<std::string_view, 1> kCompact{"compact"};
constexpr std::array<std::string_view, 2> kDefinitionList{"compact", "tsize="};
constexpr std::array<std::string_view, 1> kMargin{"margin="};

// Every tag quillon writes, in either reading.
constexpr std::array<TagRow, 43> kTags{{
    {"userdoc", {}},
    {"euserdoc", {}},
    {"docprof", kDocProf},
    {"h1", kHeading},
    {"h2", kHeading},
    {"h3", kHeading},
    {"h4", kHeading},
    {"h5", kHeading},
    {"h6", kHeading},
    {"p", {}},
    {"lp", {}},
    {"lm", kMargin},
    {"lines", {}},
    {"elines", {}},
    {"font", kFont},
    {"hp1", {}},
    {"ehp1", {}},
    {"hp2", {}},
    {"ehp2", {}},
    {"hp3", {}},
    {"ehp3", {}},
    {"link", kLink},
    {"elink", {}},
    {"artwork", kArtwork},
    {"artlink", {}},
    {"eartlink", {}},
    {"table", kTable},
    {"row", {}},
    {"c", {}},
    {"etable", {}},
    {"ul", kCompact},
    {"eul", {}},
    {"ol", kCompact},
    {"eol", {}},
    {"sl", kCompact},
    {"esl", {}},
    {"li", {}},
    {"dl", kDefinitionList},
    {"edl", {}},
    {"dt", {}},
    {"dd", {}},
    {"dthd", {}},
    {"ddhd", {}},
}};

const TagRow* findTag(std::string_view name) {
    for (const TagRow& row : kTags)
        if (row.name == name) return &row;
    return nullptr;
}

// These tests cover ASCII only and do not depend on the locale.
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
    return isLower(c) || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Without the cast, a byte of 0x80 or more would be negative where char is signed, and would count
// as a control byte.
bool isControl(char c) {
    const auto value = static_cast<unsigned char>(c);
    return value < 0x20 || value == 0x7F;
}

// The symbols quillon writes: the IPF symbol table's and the entity table's.
bool isWrittenSymbol(std::string_view symbol) {
    // Both tables are compared with the whole spelling, ampersand and period included, as symbol()
    // passes it.
    for (const IpfSymbol& row : kIpfSymbolTable)
        if (row.symbol == symbol) return true;
    for (const EntityRow& row : kEntityTable)
        if (row.text == symbol) return true;
    return false;
}

// Scans the book once from front to back. run() looks at the character at pos_ and hands control
// words, tags and symbols to their own method, which either moves pos_ past what it accepted or
// records a fault. The first fault ends the scan. The places of the first tag and of :euserdoc.
// are kept on the way for the checks of order.
class BookChecker {
  public:
    // Only a view is kept, so the book must outlive the checker; a fault holds its own copy of the
    // line.
    explicit BookChecker(std::string_view book) : book_(book) {}

    std::optional<IpfFault> run() {
        while (pos_ < book_.size() && !fault_) {
            // This test comes before the others, so that after :euserdoc. even a valid tag or
            // symbol is a fault.
            if (euserdoc_ != std::string_view::npos && book_[pos_] != ' ' && book_[pos_] != '\n') {
                fail("text follows :euserdoc.");
            } else if (atLineStart() && book_[pos_] == '.') {
                // A period elsewhere in a line is plain text.
                controlWord();
            } else if (book_[pos_] == ':') {
                tag();
            } else if (book_[pos_] == '&') {
                symbol();
            } else {
                // Lines are counted only here. The other branches must therefore stop at a line
                // end and not step over it, or later faults would name too low a line.
                if (book_[pos_] == '\n') ++line_;
                ++pos_;
            }
        }
        // Tested only after a full scan, since its fault would replace one found earlier.
        if (!fault_) frame();
        return fault_;
    }

  private:
    bool atLineStart() const { return pos_ == 0 || book_[pos_ - 1] == '\n'; }
    // Past the end this gives '\0', which equals none of the characters looked for, so callers can
    // look ahead without a test of the length.
    char at(std::size_t offset) const { return pos_ + offset < book_.size() ? book_[pos_ + offset] : '\0'; }
    bool endOfLine(std::size_t offset) const { return pos_ + offset >= book_.size() || book_[pos_ + offset] == '\n'; }

    // Records the fault with the whole line around pos_. It does not leave the caller, which must
    // return at once: a second call would overwrite the first fault.
    void fail(std::string what) {
        std::size_t start = pos_ > book_.size() ? book_.size() : pos_;
        while (start > 0 && book_[start - 1] != '\n')
            --start;
        std::size_t end = book_.find('\n', start);
        if (end == std::string_view::npos) end = book_.size();
        fault_ = IpfFault{line_, std::move(what), std::string(book_.substr(start, end - start))};
    }

    // ".*" a comment to the line's end, ".br" alone on its line, ".ce" and a blank
    // before the centred text (or nothing).
    void controlWord() {
        // What the comment holds is skipped unread, so colons and ampersands in it are not
        // checked. pos_ stays on the line end for run() to count.
        if (at(1) == '*') {
            const std::size_t end = book_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? book_.size() : end;
            return;
        }
        if (at(1) == 'b' && at(2) == 'r' && endOfLine(3)) {
            pos_ += 3;
            return;
        }
        // pos_ stops at the blank, so the centred text is scanned for tags and symbols like other
        // text. ".center" is refused, as its fourth character is neither a blank nor the line end.
        if (at(1) == 'c' && at(2) == 'e' && (endOfLine(3) || at(3) == ' ')) {
            pos_ += 3;
            return;
        }
        fail("a line begins with a control word quillon does not write");
    }

    // Takes the longest run of lower-case letters and digits as the name, then attributes, each
    // after a blank, up to the period. ":ul compact." goes through the loop twice: the blank leads
    // to the attribute, then the period ends the tag. A colon in the text that starts no known tag
    // is a fault.
    void tag() {
        const std::size_t start = pos_;
        ++pos_;
        std::size_t end = pos_;
        while (end < book_.size() && (isLower(book_[end]) || isDigit(book_[end])))
            ++end;
        const std::string_view name = book_.substr(pos_, end - pos_);
        const TagRow* row = findTag(name);
        if (row == nullptr) {
            pos_ = start;
            fail("a colon starts no tag quillon writes: :" + std::string(name));
            return;
        }
        pos_ = end;
        const Attributes attributes = row->attributes;
        // Each pass moves pos_ forward, returns or records a fault, so the loop ends.
        while (!fault_) {
            if (endOfLine(0)) {
                fail("tag :" + std::string(name) + " does not end with a period on its line");
                return;
            }
            if (book_[pos_] == '.') {
                ++pos_;
                tagSeen(name, start);
                return;
            }
            if (book_[pos_] != ' ') {
                fail("tag :" + std::string(name) + " holds an unexpected character");
                return;
            }
            while (at(0) == ' ')
                ++pos_;
            // Blanks before the period are accepted: the next pass ends the tag.
            if (at(0) == '.') continue;
            attribute(name, attributes);
        }
    }

    void attribute(std::string_view tagName, Attributes attributes) {
        std::size_t end = pos_;
        while (end < book_.size() && isLower(book_[end]))
            ++end;
        const bool valued = end < book_.size() && book_[end] == '=';
        // The name keeps its equals sign, so that it matches the tables' spelling: "compact=" is
        // not "compact", and "res" without a value is not "res=".
        const std::string_view name = book_.substr(pos_, end - pos_ + (valued ? 1 : 0));
        if (name.empty() || std::find(attributes.begin(), attributes.end(), name) == attributes.end()) {
            fail("tag :" + std::string(tagName) +
                 " has an attribute quillon does not write it with: " + std::string(name));
            return;
        }
        pos_ = end + (valued ? 1 : 0);
        if (!valued) return;
        // Up to the next quote, periods and colons belong to the value and do not end the tag.
        // There is no escape for a quote inside.
        if (at(0) == '\'') {
            ++pos_;
            while (!endOfLine(0) && book_[pos_] != '\'') {
                if (isControl(book_[pos_])) {
                    fail("a quoted value of tag :" + std::string(tagName) + " holds a control byte");
                    return;
                }
                ++pos_;
            }
            if (endOfLine(0)) {
                fail("a quoted value of tag :" + std::string(tagName) + " does not end on its line");
                return;
            }
            ++pos_;
            return;
        }
        // A period is not part of an unquoted value: in "size=24x24." the value is 24x24, and the
        // period is left for tag() to end on.
        const std::size_t valueStart = pos_;
        while (pos_ < book_.size() &&
               (isLetter(book_[pos_]) || isDigit(book_[pos_]) || book_[pos_] == '_' || book_[pos_] == '-'))
            ++pos_;
        if (pos_ == valueStart)
            fail("attribute " + std::string(name) + " of tag :" + std::string(tagName) + " has no value");
    }

    // Called once the tag is complete, with the offset of its colon.
    void tagSeen(std::string_view name, std::size_t start) {
        if (name == "userdoc") {
            // Any earlier tag makes this a fault, so one test catches both a late :userdoc. and a
            // second one.
            if (firstTag_ != std::string_view::npos) {
                pos_ = start;
                fail(":userdoc. is not the book's first tag");
                return;
            }
            userdoc_ = true;
        } else if (name == "euserdoc") {
            // From here on run() accepts only blanks and line ends.
            euserdoc_ = start;
        }
        if (firstTag_ == std::string_view::npos) firstTag_ = start;
    }

    // "&name." with a symbol quillon writes.
    void symbol() {
        std::size_t end = pos_ + 1;
        while (end < book_.size() && isLetter(book_[end]))
            ++end;
        // The end of the book is tested before the character is read. The symbol must match with
        // its period, so a bare ampersand in the text is a fault.
        if (end >= book_.size() || book_[end] != '.' || !isWrittenSymbol(book_.substr(pos_, end + 1 - pos_))) {
            fail("an ampersand starts no IPF symbol quillon writes");
            return;
        }
        pos_ = end + 1;
    }

    // One :userdoc. first and one :euserdoc. last (nothing but blanks follows it).
    void frame() {
        if (!userdoc_)
            fail("the book has no :userdoc.");
        else if (euserdoc_ == std::string_view::npos)
            fail("the book does not end with :euserdoc.");
    }

    std::string_view book_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    bool userdoc_ = false;
    // npos stands for "not seen", since 0 is a valid offset: a book may begin with its first tag.
    std::size_t firstTag_ = std::string_view::npos;
    std::size_t euserdoc_ = std::string_view::npos;
    std::optional<IpfFault> fault_;
};

} // namespace

std::optional<IpfFault> findIpfFault(std::string_view book) {
    return BookChecker(book).run();
}

void checkBookFile(const std::string& path, std::string_view label) {
    // Binary mode keeps the bytes as written, so that a carriage return is not hidden from the
    // check.
    std::ifstream in(path, std::ios::binary);
    // A book that cannot be opened passes, because a failed conversion leaves none.
    if (!in) return;
    const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<IpfFault> fault = findIpfFault(book);
    if (!fault) return;
    // The label is a view and need not end in a null byte, so its length is passed along.
    std::fprintf(stderr, "IPF output check (%.*s): line %zu: %s\n  %s\n", static_cast<int>(label.size()), label.data(),
                 fault->line, fault->what.c_str(), fault->lineText.c_str());
    __builtin_trap();
}

} // namespace quillon::fuzz
