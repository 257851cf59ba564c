#pragma once

// The keyboard layout the user types with.
namespace KeyboardLayout {

// Whether the active layout is the plain United States English one (no
// variant). On X11 this reads the active XKB group and its layout; elsewhere
// it goes by the input method's locale.
bool isUsEnglish();

} // namespace KeyboardLayout
