// Runs whole conversions on fuzz input in a private temporary directory.
#pragma once

#include "driver/main_run.h"
#include "host/console.h"
#include "host/file_system.h"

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

    // Converts `start` (a name in the directory) into out.ipf; the console is dropped.
    int convert(const std::string& start, const std::vector<std::string>& extraArguments = {}) const {
        std::vector<std::string> arguments{directory_ + "/" + start};
        for (const std::string& argument : extraArguments)
            arguments.push_back(argument);
        arguments.push_back("/OUT:" + directory_ + "/out.ipf");
        FileSystem files(directory_);
        StringConsole console;
        return runConversion(arguments, files, console);
    }

    const std::string& directory() const { return directory_; }

  private:
    std::string directory_;
};

} // namespace quillon::fuzz
