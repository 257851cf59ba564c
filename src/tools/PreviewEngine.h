#pragma once

// Readies the application for the web engine behind the preview without
// starting it: prepare() before the application object is made,
// applicationMade() right after.
namespace PreviewEngine {

// The program's own scheme the preview page is shown through.
inline constexpr char scheme[] = "tavrena-preview";

// Registers the preview's scheme, has the page view drawn in software, keeps
// the start-up from loading an OpenGL driver the windows never use, and turns
// the engine's sandbox off when the program runs as root, where the engine
// would refuse to start with it.
void prepare();
// Ends what only the making of the application object needed.
void applicationMade();

// The sandbox part alone; harmless to repeat, and any time before the first web view.
void allowRootWithoutSandbox();

} // namespace PreviewEngine
