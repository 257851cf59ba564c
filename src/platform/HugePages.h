#pragma once

// Opening a large page allocates the text and one style byte per byte at
// once; faulting that memory in 4 KB pages was half the time of the open.
// Where the kernel gives huge pages only on request, the program asks for
// them over each block of 4 MB or more that C++ code allocates (Scintilla's
// text and style buffers), before the block is touched. Nothing else gets
// them: a huge page for a heap or a thread's arena that holds a few small
// objects would be 2 MB of memory for kilobytes. A user's own
// GLIBC_TUNABLES=glibc.malloc.hugetlb=... is left to decide instead.
namespace HugePages {

// Call first thing in main().
void request(char *argv[]);

} // namespace HugePages
