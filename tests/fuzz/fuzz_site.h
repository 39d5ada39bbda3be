// Runs whole conversions on fuzz input in a private temporary directory, and checks
// every book they write.
#pragma once

#include "driver/main_run.h"
#include "host/console.h"
#include "host/file_system.h"
#include "ipf_output_check.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::fuzz {

class FuzzSite {
  public:
    FuzzSite() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillon-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        directory_ = pattern;
    }
    FuzzSite(const FuzzSite&) = delete;
    FuzzSite& operator=(const FuzzSite&) = delete;
    ~FuzzSite() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(directory_ + "/" + name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Converts `start` (a name in the directory) into out.ipf and checks the book;
    // the console is dropped.
    int convert(const std::string& start, const std::vector<std::string>& extraArguments = {}) const {
        std::vector<std::string> arguments{directory_ + "/" + start};
        for (const std::string& argument : extraArguments)
            arguments.push_back(argument);
        arguments.push_back("/OUT:" + bookPath());
        return run(arguments);
    }

    // Runs quillon with `arguments`, whose book is out.ipf, and checks the book it
    // writes (a run that fails writes none: the book of an earlier run is removed first).
    int run(const std::vector<std::string>& arguments) const {
        std::error_code ignored;
        std::filesystem::remove(bookPath(), ignored);
        FileSystem files(directory_);
        StringConsole console;
        const int status = runConversion(arguments, files, console);
        std::string command = "quillon";
        for (const std::string& argument : arguments)
            command += " " + argument;
        checkBookFile(bookPath(), command);
        return status;
    }

    std::string bookPath() const { return directory_ + "/out.ipf"; }
    const std::string& directory() const { return directory_; }

  private:
    std::string directory_;
};

} // namespace quillon::fuzz
