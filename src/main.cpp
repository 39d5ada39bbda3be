// quillon: converts a web of local HTML pages into one IPF source file.
#include "driver/main_run.h"
#include "host/console.h"
#include "host/file_system.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quillon::FileSystem files;
    quillon::StdoutConsole console;
    const int status = quillon::runConversion(arguments, files, console);
    console.flush();
    return status & 0xFF;
}
