#pragma once

// Opening a large page allocates the text and one style byte per byte at
// once; faulting that memory in 4 KB pages was half the time of the open.
// Where the kernel gives huge pages only on request, the program starts
// itself again with glibc's malloc asking for them. The setting is taken
// back out of the environment after the restart, so programs started from
// here (the browser, the file manager) do not inherit it.
namespace HugePages {

// Call first thing in main(). Returns only in the process that goes on.
void request(char *argv[]);

} // namespace HugePages
