#include "platform/HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <sys/mman.h>

namespace {

// Blocks this large are the editor's text and style buffers (and the like),
// touched whole soon after they are made.
constexpr std::size_t largeBlock = std::size_t(4) << 20;
constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;

bool adviseLargeBlocks = false;

// "always": every large mapping gets huge pages anyway; "never": none can.
bool onlyOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

// Asks for huge pages over the whole 2 MB pages inside the block, before any is touched.
void advise(void *block, std::size_t size)
{
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + hugePage - 1) & ~(hugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(hugePage - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
}

} // namespace

namespace HugePages {

void request(char *[])
{
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    const bool chosen = tunables && std::string(tunables).find("glibc.malloc.hugetlb") != std::string::npos;
    adviseLargeBlocks = !chosen && onlyOnRequest();
}

} // namespace HugePages

// Every allocation of the C++ libraries comes here, Scintilla's buffers
// included; released by the standard operator delete (free).
void *operator new(std::size_t size)
{
    for (;;) {
        if (void *block = std::malloc(size ? size : 1)) {
            if (adviseLargeBlocks && size >= largeBlock)
                advise(block, size);
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}
