#pragma once

// Readies the application for the web engine behind the preview without
// starting it. Call before the application object is made.
namespace PreviewEngine {

// The program's own scheme the preview page is shown through.
inline constexpr char scheme[] = "tavrena-preview";

// Lets the web view share its graphics context with the windows, registers
// the preview's scheme, and turns the engine's sandbox off when the program
// runs as root, where the engine would refuse to start with it.
void prepare();

// The sandbox part alone; harmless to repeat, and any time before the first web view.
void allowRootWithoutSandbox();

} // namespace PreviewEngine
