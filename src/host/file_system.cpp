// Case-insensitive file access on a POSIX host.
#include "host/file_system.h"

#include "host/paths.h"
#include "host/text_case.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {

namespace {

// Finds files on a case-sensitive host by names whose case may differ. resolve() turns a name into
// a path one component at a time, using directory listings that are read once and kept;
// createFile(), putInPlace() and remove() update those listings after changing the disk. New files
// are written under the caller's spelling, and a book is first written to a temporary file and
// then renamed. Once watchOutput() has named the output, the files read or used are compared with
// it, so that the run can tell when its output is also an input.
std::string join(const std::string& directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    if (directory.back() == kSeparator) return directory + std::string(name);
    return directory + kSeparator + std::string(name);
}

// "." and ".." are kept as written, never looked up in a listing.
bool isDotComponent(std::string_view component) {
    return component == "." || component == "..";
}

void splitLast(const std::string& path, std::string& directory, std::string& name) {
    const std::size_t start = fileNamePartStart(path);
    directory = path.substr(0, start);
    // The separator goes unless it is the root itself: "/a/b" gives "/a" and "b", "/b" gives "/"
    // and "b", and a bare "b" gives an empty directory.
    if (directory.size() > 1) directory.pop_back();
    name = path.substr(start);
}

} // namespace

std::string currentDirectory() {
    std::string buffer(4096, '\0');
    // A path longer than the buffer fails here as well, and the start directory is then the
    // relative ".".
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

FileSystem::FileSystem() : startDirectory_(currentDirectory()) {}

FileSystem::FileSystem(std::string startDirectory) : startDirectory_(std::move(startDirectory)) {}

std::optional<std::string> FileSystem::fullPath(std::string_view name) const {
    return lexicalFullPath(name, startDirectory_);
}

void FileSystem::Listing::add(const std::string& name) {
    // A name already listed changes nothing; without this test, remembering a replaced file would
    // mark its spelling as shared with itself.
    if (!names.insert(name).second) return;
    auto [at, added] = byUpperCase.emplace(upperCopy(name), Spelled{name});
    if (added) return;
    at->second.shared = true;
    // The smallest spelling in byte order stands for the group, so the choice does not depend on
    // the order readdir gives. With "Page.htm" and "PAGE.HTM" on disk, "page.htm" leads to
    // "PAGE.HTM", while "Page.htm" still finds itself.
    if (name < at->second.first) at->second.first = name;
}

FileSystem::Listing& FileSystem::listing(const std::string& directory) {
    auto found = listings_.find(directory);
    if (found != listings_.end()) return found->second;
    Listing entries;
    // A directory that cannot be read gets an empty listing, which is kept like the others; names
    // in it then stay as written.
    if (DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name(entry->d_name);
            if (name != "." && name != "..") entries.add(name);
        }
        ::closedir(dir);
    }
    return listings_.emplace(directory, std::move(entries)).first->second;
}

void FileSystem::appendComponent(const std::string& component, const Listing& entries, std::string& result,
                                 bool& stillOnDisk) {
    const auto match = entries.byUpperCase.find(upperCopy(component));
    if (match != entries.byUpperCase.end()) {
        // An exact match wins; a spelling that no other name shares holds it, if any.
        const Listing::Spelled& spelled = match->second;
        const bool exact = spelled.shared ? entries.names.count(component) != 0 : spelled.first == component;
        result = join(result, exact ? component : spelled.first);
    } else {
        result = join(result, component);
        // Nothing below a missing name can be found, so the components after it are appended as
        // written and no directory is read for them.
        stillOnDisk = false;
    }
}

void FileSystem::resolveComponents(std::string_view name, std::string& result, bool& stillOnDisk) {
    std::size_t pos = 0;
    while (pos <= name.size()) {
        std::size_t end = name.find(kSeparator, pos);
        if (end == std::string_view::npos) end = name.size();
        const std::string component(name.substr(pos, end - pos));
        pos = end + 1;
        // Doubled, leading and trailing separators give empty components, which are dropped:
        // "a//b" resolves like "a/b".
        if (component.empty()) continue;
        if (!stillOnDisk || isDotComponent(component)) {
            result = join(result, component);
            continue;
        }
        appendComponent(component, listing(result), result, stillOnDisk);
    }
}

std::string FileSystem::resolve(std::string_view name) {
    if (name.empty()) return std::string();
    // A page is checked and then opened under one name: the second asks again.
    if (name == lastResolved_.name) return lastResolved_.path;
    std::string path = resolveAgain(name);
    // remember() and forget() clear this entry, because a file made or removed can change the
    // spelling a name resolves to.
    lastResolved_ = {std::string(name), path};
    return path;
}

std::string FileSystem::resolveAgain(std::string_view name) {
    std::string result = name.front() == kSeparator ? "/" : "";
    bool stillOnDisk = true;
    // The directories of a name are resolved once; pages of one directory share them,
    // and the directory's listing.
    const std::size_t slash = name.rfind(kSeparator);
    std::string_view rest = name;
    // A slash at position 0 is the root, already in `result`, so "/page.htm" goes whole to the
    // component walk below. "docs/page.htm" is split into "docs", looked up among the known
    // directories, and "page.htm".
    if (slash != std::string_view::npos && slash > 0) {
        const std::string directory(name.substr(0, slash));
        rest = name.substr(slash + 1);
        auto known = resolvedDirectories_.find(directory);
        if (known != resolvedDirectories_.end()) {
            result = known->second.path;
            const std::string component(rest);
            // An empty or dot component needs no listing and takes the general way below, which
            // also puts back a trailing separator.
            if (!component.empty() && !isDotComponent(component)) {
                ResolvedDirectory& resolved = known->second;
                // The pointer is kept for the next page of the directory, so a listing must stay
                // where it is in listings_ once it has been handed out.
                if (resolved.listing == nullptr) resolved.listing = &listing(resolved.path);
                appendComponent(component, *resolved.listing, result, stillOnDisk);
                return result;
            }
        } else {
            resolveComponents(directory, result, stillOnDisk);
            // A directory with a component missing from the listings is not kept, but worked out
            // anew the next time.
            if (stillOnDisk) resolvedDirectories_.emplace(directory, ResolvedDirectory{result, nullptr});
        }
    }
    resolveComponents(rest, result, stillOnDisk);
    if (name.back() == kSeparator && result.back() != kSeparator) result += kSeparator;
    return result;
}

// Looks at the name itself with lstat, so a link whose target is missing still exists here, while
// isRegularFile() and isDirectory() follow links and answer false for it.
bool FileSystem::exists(std::string_view name) {
    struct stat info {};
    return ::lstat(resolve(name).c_str(), &info) == 0;
}

bool FileSystem::isRegularFile(std::string_view name) {
    struct stat info {};
    return ::stat(resolve(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::isDirectory(std::string_view name) {
    struct stat info {};
    return ::stat(resolve(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileSystem::remove(std::string_view name) {
    const std::string path = resolve(name);
    // Unlinking a link removes the link and not its target. The listing changes only after the
    // file is really gone.
    if (::unlink(path.c_str()) != 0) return false;
    forget(path);
    return true;
}

bool FileSystem::sameFile(std::string_view a, std::string_view b) {
    struct stat first {
    }, second{};
    if (::stat(resolve(a).c_str(), &first) != 0 || ::stat(resolve(b).c_str(), &second) != 0) return false;
    // Device and inode together identify a file, so two names joined by a symbolic or hard link
    // count as the same one.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<std::string> FileSystem::realDirectory(const std::string& directory) {
    auto found = realDirectories_.find(directory);
    if (found != realDirectories_.end()) return found->second;
    std::optional<std::string> real;
    if (char* resolved = ::realpath(directory.c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
    }
    // A failed lookup is kept too, so the host is asked only once about each directory.
    return realDirectories_.emplace(directory, std::move(real)).first->second;
}

std::optional<std::string> FileSystem::realPath(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // A relative name is taken against the start directory.
    std::string path = resolve(name.front() == kSeparator ? std::string(name) : join(startDirectory_, name));
    // Each link is followed by hand, so that one whose target is missing still leads
    // somewhere; as many as the host follows in an open.
    constexpr int kMaxLinks = 40;
    // Up to 40 links are followed; a longer chain, or links that lead round in a circle, ends in
    // no path.
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            std::string target(4096, '\0');
            const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
            // readlink cuts a long target without an error, so a completely filled buffer counts
            // as a failure.
            if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
            target.resize(static_cast<std::size_t>(length));
            // A relative target starts from the link's own directory: "/a/b" pointing to "../c"
            // becomes "/a/../c", and realDirectory() later settles the "..".
            path = target.front() == kSeparator ? target : join(path.substr(0, fileNamePartStart(path)), target);
            continue;
        }
        std::string directory, fileName;
        splitLast(path, directory, fileName);
        if (fileName.empty() || isDotComponent(fileName)) return realDirectory(path);
        // Only the directory has to exist. A missing file in it still gets a path, which lets a
        // caller judge where the name would lie.
        const std::optional<std::string> real = realDirectory(directory);
        if (!real) return std::nullopt;
        return join(*real, fileName);
    }
    return std::nullopt;
}

std::unique_ptr<TextReader> FileSystem::openText(std::string_view name) {
    if (name.empty()) return nullptr;
    std::unique_ptr<TextReader> reader = TextReader::open(resolve(name));
    // Only a file that was really opened counts as read.
    if (reader) noteRead(name, reader->identity());
    return reader;
}

// Resolves the directory alone and hands the file name back as spelt, so a new "Book.ipf" gets
// that spelling even beside an existing "BOOK.IPF".
std::string FileSystem::resolveDirectoryOf(std::string_view name, std::string& fileName) {
    std::string directory;
    splitLast(std::string(name), directory, fileName);
    return directory.empty() ? directory : resolve(directory);
}

std::unique_ptr<FileSink> FileSystem::createFile(std::string_view name) {
    std::string fileName;
    const std::string directory = resolveDirectoryOf(name, fileName);
    const std::string path = join(directory, fileName);
    auto sink = FileSink::create(path);
    if (sink) remember(path);
    return sink;
}

// Gives the path a finished file is to take. A link is followed to its target, so the rename in
// putInPlace() replaces the target and leaves the link standing.
std::string FileSystem::placeOf(std::string_view name) {
    std::string fileName;
    const std::string directory = resolveDirectoryOf(name, fileName);
    std::string path = join(directory, fileName);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // A link whose target cannot be found is replaced itself.
        if (char* target = ::realpath(path.c_str(), nullptr)) {
            path = target;
            std::free(target);
        }
    }
    return path;
}

std::unique_ptr<TemporaryFile> FileSystem::createTemporaryBeside(std::string_view name) {
    // A rename works only within one file system, so the temporary file has to lie in the
    // directory of the final place, not in that of a link to it.
    std::string place = placeOf(name);
    struct stat info {};
    const bool exists = ::stat(place.c_str(), &info) == 0;
    // A directory cannot be replaced by a file.
    if ((exists && S_ISDIR(info.st_mode)) || fileNamePartStart(place) == place.size()) return nullptr;
    // A device or a pipe is written into, never replaced, so its book need not be
    // beside it (where a device's directory is no place for it).
    if (exists && !S_ISREG(info.st_mode)) {
        const char* directory = std::getenv("TMPDIR");
        place = join(directory != nullptr && *directory != '\0' ? directory : "/tmp", "book");
    }
    // For "/out/b.ipf" in process 12 the first name tried is "/out/.b.ipf.12.0.tmp".
    const std::size_t start = fileNamePartStart(place);
    // A hidden name that no page or image of the run is given: the final name with
    // the process number and a count behind it.
    const std::string stem = place.substr(0, start) + "." + place.substr(start) + "." + std::to_string(::getpid());
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = stem + "." + std::to_string(attempt) + ".tmp";
        if (auto sink = FileSink::createNew(path))
            return std::make_unique<TemporaryFile>(std::move(path), std::move(sink));
        // Only a name already taken is worth another count; other errors would come back for the
        // next name too. This relies on createNew() leaving errno as the failed open set it.
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

bool FileSystem::putInPlace(TemporaryFile& file, std::string_view name) {
    const std::string place = placeOf(name);
    struct stat previous {};
    const bool replacing = ::stat(place.c_str(), &previous) == 0;
    // Closing comes first, so that a write failing at the last moment is noticed while the earlier
    // file still stands.
    if (!file.close()) return false;
    // The new file takes over the permissions of the one it replaces, before it appears under the
    // final name; the mask strips the file type from the mode.
    if (replacing && ::chmod(file.path().c_str(), previous.st_mode & 07777) != 0) return false;
    // The rename swaps the files in one step; a failure here or earlier leaves the previous file
    // as it was.
    if (::rename(file.path().c_str(), place.c_str()) != 0) return false;
    file.keep();
    remember(place);
    return true;
}

bool FileSystem::isSpecialFile(std::string_view name) {
    struct stat info {};
    // Anything existing that is not a regular file counts, a directory included; a missing name
    // gives false.
    return ::stat(placeOf(name).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::optional<std::string> FileSystem::readBinary(std::string_view name) {
    const std::optional<OpenedFile> file = openRegularFile(resolve(name));
    if (!file) return std::nullopt;
    noteRead(name, file->identity);
    const int fd = file->fd;
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0) {
            bytes.append(block, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else {
            ::close(fd);
            // A read error drops what was read so far, so the caller gets the whole file or
            // nothing.
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

// Has to come before the first input is opened, since reads are not recorded without a watch. An
// output that does not exist yet has no identity, and then only its path can match.
void FileSystem::watchOutput(std::string_view name) {
    const std::optional<std::string> full = fullPath(name);
    watched_ = WatchedOutput{std::string(name), full.value_or(std::string(name)), identityOf(resolve(name))};
    outputIsAnInput_ = false;
}

// Needs a watch to be set, which both callers test first. Case is ignored, as two spellings may
// resolve to one file.
bool FileSystem::isWatchedPath(std::string_view name) const {
    const std::optional<std::string> full = fullPath(name);
    return equalsIgnoringCase(full ? std::string_view(*full) : name, watched_->fullPath);
}

void FileSystem::noteRead(std::string_view name, const FileIdentity& identity) {
    if (!watched_ || outputIsAnInput_) return;
    // The identity catches an output reached through a link, the path one that was not there when
    // the watch began. Once set, the answer stays until the next watchOutput().
    outputIsAnInput_ = (watched_->identity && identity == *watched_->identity) || isWatchedPath(name);
}

void FileSystem::noteUsed(std::string_view name) {
    // A name without a file behind it cannot be an input.
    if (!watched_ || outputIsAnInput_ || !exists(name)) return;
    // The file may have been made since the watch began (a bitmap made by the run),
    // so both are looked at now.
    outputIsAnInput_ = isWatchedPath(name) || sameFile(name, watched_->name);
}

std::unique_ptr<MappedBytes> FileSystem::mapBinary(std::string_view name) {
    const std::optional<OpenedFile> file = openRegularFile(resolve(name));
    if (!file) return nullptr;
    noteRead(name, file->identity);
    // Unlike readBinary(), this does not close the descriptor but passes it on to adopt().
    return MappedBytes::adopt(file->fd, static_cast<std::size_t>(file->size));
}

void FileSystem::remember(const std::string& path) {
    lastResolved_ = {};
    std::string directory, fileName;
    splitLast(path, directory, fileName);
    auto found = listings_.find(directory);
    // Only a listing already read needs the new name; one read later finds the file on disk.
    if (found != listings_.end()) found->second.add(fileName);
}

void FileSystem::forget(const std::string& path) {
    lastResolved_ = {};
    std::string directory, fileName;
    splitLast(path, directory, fileName);
    auto found = listings_.find(directory);
    if (found == listings_.end()) return;
    // Rebuild the directory's entries without the name.
    Listing rest;
    // Adding the names afresh also works out again which spellings are shared: when "PAGE.HTM"
    // goes and "Page.htm" remains, the latter becomes the only spelling.
    for (const std::string& name : found->second.names)
        if (name != fileName) rest.add(name);
    // Assigned into the existing entry rather than erased and made again, because
    // resolvedDirectories_ may hold a pointer to it.
    found->second = std::move(rest);
}

} // namespace quillon
