// The host's files: every open, test and delete of the program goes through here.
// Names are found whatever the letter case of each component (an exact match wins,
// otherwise the first case-insensitive match in byte order). The process's current
// directory is never changed; relative names are taken against it.
#pragma once

#include "host/mapped_bytes.h"
#include "host/output_sink.h"
#include "host/temporary_file.h"
#include "host/text_reader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quillon {

class FileSystem {
  public:
    // The start directory is the current directory when the run starts.
    FileSystem();
    explicit FileSystem(std::string startDirectory);

    const std::string& startDirectory() const { return startDirectory_; }

    // The lexical full path of `name` against the start directory (at most 260 characters).
    std::optional<std::string> fullPath(std::string_view name) const;

    // `name` with each component that exists spelled as it is on disk.
    std::string resolve(std::string_view name);

    bool exists(std::string_view name);
    bool remove(std::string_view name);
    // True when both names lead to one existing file (links and hard links included).
    bool sameFile(std::string_view a, std::string_view b);

    std::unique_ptr<TextReader> openText(std::string_view name);
    // Creates (or empties) a file in binary mode. The directories are found ignoring
    // case; the file itself is the one of exactly that name.
    std::unique_ptr<FileSink> createFile(std::string_view name);
    // A new file beside the file `name` leads to (a symbolic link is followed; the
    // directories are found ignoring case), for a file that is to replace it; for a
    // device or a pipe, which is written into instead, one in the temporary
    // directory. None when it cannot be made.
    std::unique_ptr<TemporaryFile> createTemporaryBeside(std::string_view name);
    // Closes `file` and renames it over the file `name` leads to, whose permissions
    // it takes; false when that fails.
    bool putInPlace(TemporaryFile& file, std::string_view name);
    // Whether `name` leads to an existing file that is not a regular one (a device, a
    // pipe), which can be written into but not replaced.
    bool isSpecialFile(std::string_view name);
    // Reads a whole file in binary mode; none when it cannot be read.
    std::optional<std::string> readBinary(std::string_view name);
    // A whole file's bytes, mapped for reading (see MappedBytes); none when it cannot be read.
    std::unique_ptr<MappedBytes> mapBinary(std::string_view name);

  private:
    // One directory's entries: every name, and the first name in byte order for
    // each upper-case spelling.
    struct Listing {
        std::unordered_set<std::string> names;
        std::unordered_map<std::string, std::string> firstByUpperCase;
        void add(const std::string& name);
    };

    Listing& listing(const std::string& directory);
    void resolveComponents(std::string_view name, std::string& result, bool& stillOnDisk);
    // Appends one component to `result`, spelled as in `entries` where they hold it.
    static void appendComponent(const std::string& component, const Listing& entries, std::string& result,
                                bool& stillOnDisk);
    std::string resolveDirectoryOf(std::string_view name, std::string& fileName);
    // The path of the file `name` leads to: its directories found ignoring case, a
    // symbolic link followed.
    std::string placeOf(std::string_view name);
    void remember(const std::string& path);
    void forget(const std::string& path);

    std::string startDirectory_;
    // Directory entries, read once per directory.
    std::unordered_map<std::string, Listing> listings_;
    // Directory names as given -> as found on disk (only those found whole), with the
    // listing of that directory once it has been needed.
    struct ResolvedDirectory {
        std::string path;
        Listing* listing;
    };
    std::unordered_map<std::string, ResolvedDirectory> resolvedDirectories_;
};

std::string currentDirectory();

} // namespace quillon
