#pragma once

// `tavrena --check [--max-deck-bytes N] [--format text|json] FILE|FOLDER...`: the WML
// check for build pipelines, with no window, display, lock or splash.
namespace CheckRun {

// Whether the command line asks for the check.
bool requested(int argc, char *argv[]);

// Checks the files named on the command line and prints the problems. The
// exit code: 0 without errors, 1 with errors, 2 when a file could not be
// read or the command line is wrong.
int run(int argc, char *argv[]);

} // namespace CheckRun
