#include "platform/HugePages.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace HugePages {

namespace {

constexpr const char *tunables = "GLIBC_TUNABLES";
constexpr const char *setting = "glibc.malloc.hugetlb=1";
// Set in the restarted process: what GLIBC_TUNABLES held before, with a
// leading '=' so that "unset" and "empty" stay apart.
constexpr const char *before = "TAVRENA_TUNABLES_BEFORE";

// "always": every large mapping gets huge pages anyway; "never": none can.
bool onlyOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

void restoreEnvironment(const char *saved)
{
    if (saved[0] == '=' && saved[1] != '\0')
        setenv(tunables, saved + 1, 1);
    else
        unsetenv(tunables);
    unsetenv(before);
}

} // namespace

void request(char *argv[])
{
    if (const char *saved = std::getenv(before)) {
        restoreEnvironment(saved);
        return;
    }
    const char *current = std::getenv(tunables);
    const std::string old = current ? current : "";
    if (old.find("glibc.malloc.hugetlb") != std::string::npos || !onlyOnRequest())
        return;
    setenv(before, (current ? "=" + old : std::string()).c_str(), 1);
    setenv(tunables, (old.empty() ? std::string(setting) : old + ":" + setting).c_str(), 1);
    execv("/proc/self/exe", argv);
    // Could not restart: go on as before, with small pages.
    restoreEnvironment(std::getenv(before));
}

} // namespace HugePages
