// The host's files: every open, test and delete of the program goes through here.
// Names are found whatever the letter case of each component (an exact match wins,
// otherwise the first case-insensitive match in byte order). The process's current
// directory is never changed; relative names are taken against it.
#pragma once

#include "host/mapped_bytes.h"
#include "host/output_sink.h"
#include "host/regular_file.h"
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
    // Whether `name` leads to a regular file, or to a directory (a symbolic link
    // followed).
    bool isRegularFile(std::string_view name);
    bool isDirectory(std::string_view name);
    bool remove(std::string_view name);
    // True when both names lead to one existing file (links and hard links included).
    bool sameFile(std::string_view a, std::string_view b);

    // The real path of the file `name` leads to: absolute, with every symbolic link
    // resolved and "." and ".." taken as the directories they are. A link whose
    // target does not exist yet leads to where that target would be made, and a file
    // that does not exist lies in its directory's real path. None when its directory
    // cannot be found or the links do not end.
    std::optional<std::string> realPath(std::string_view name);

    // Opens a regular file as text (see TextReader); a FIFO, a device, a socket or a
    // directory is not opened.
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
    // Reads a whole regular file in binary mode; none when it cannot be read or is not
    // a regular file.
    std::optional<std::string> readBinary(std::string_view name);
    // A whole file's bytes, mapped for reading (see MappedBytes); none when it cannot be read.
    std::unique_ptr<MappedBytes> mapBinary(std::string_view name);

    // The output of the run, which must never be one of its inputs: from now on every
    // file opened for reading here, and every file noted with noteUsed, is compared
    // with it. A file is the output when both are one file on disk (a link or a hard
    // link to it) or when their lexical full paths match ignoring case.
    void watchOutput(std::string_view name);
    // A file the run relies on without reading it (an image whose bitmap exists, a
    // bitmap its book names); nothing when there is no such file.
    void noteUsed(std::string_view name);
    // Whether a file read or noted since watchOutput is the output.
    bool outputIsAnInput() const { return outputIsAnInput_; }

  private:
    // One directory's entries: every name, and for each upper-case spelling the
    // first name in byte order and whether other names have that spelling too (so
    // that a name of a spelling no other shares is found in one lookup).
    struct Listing {
        struct Spelled {
            std::string first;
            bool shared = false;
        };
        std::unordered_set<std::string> names;
        std::unordered_map<std::string, Spelled> byUpperCase;
        void add(const std::string& name);
    };

    Listing& listing(const std::string& directory);
    // resolve() without its memory of the last name.
    std::string resolveAgain(std::string_view name);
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
    // The real path of a directory, found once per directory.
    std::optional<std::string> realDirectory(const std::string& directory);
    // A file just opened for reading, compared with the watched output.
    void noteRead(std::string_view name, const FileIdentity& identity);
    bool isWatchedPath(std::string_view name) const;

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
    std::unordered_map<std::string, std::optional<std::string>> realDirectories_;
    // The last name resolved and its path, until a listing changes.
    struct ResolvedName {
        std::string name;
        std::string path;
    };
    ResolvedName lastResolved_;

    // The watched output: its name, its full path, and the file it led to when the
    // watch began (none when it did not exist, and then no file read can be it).
    struct WatchedOutput {
        std::string name;
        std::string fullPath;
        std::optional<FileIdentity> identity;
    };
    std::optional<WatchedOutput> watched_;
    bool outputIsAnInput_ = false;
};

std::string currentDirectory();

} // namespace quillon
