// quillon: converts a web of local HTML pages into one IPF source file.
#include "driver/main_run.h"
#include "host/console.h"
#include "host/file_system.h"

#include <csignal>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // An output or a console whose reader is gone fails its writes, which the run
    // reports (and removes its temporary book), instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quillon::FileSystem files;
    quillon::StdoutConsole console;
    const int status = quillon::runConversion(arguments, files, console);
    console.flush();
    return status & 0xFF;
}
