// Compiles nothing of its own: its target holds the precompiled headers others reuse.
