// A system library loaded while the program runs, for a dependency only some inputs
// need (the SVG reader's drawing libraries): a run that never needs it never maps it.
#pragma once

#include <memory>

namespace quillon {

class SharedLibrary {
  public:
    // The library of that name (a soname, found as the dynamic linker finds the
    // program's own libraries), with the libraries it needs; none when it cannot be
    // loaded. It stays in the process once loaded, so a later load is cheap and the
    // objects it made outlive this handle safely.
    static std::unique_ptr<SharedLibrary> open(const char* soname);

    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // A symbol of the library or of the libraries it needs; nullptr when none has it.
    void* symbol(const char* name) const;

  private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* handle_;
};

} // namespace quillon
