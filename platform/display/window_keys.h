// SDL key events as PC key codes, and the keys the window keeps for itself.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/console/key_codes.h"

namespace brix::display {

// What a key press asks of the window rather than of the program.
enum class WindowCommand : int { kNone, kToggleFullscreen, kToggleWholeMultiples, kScreenshot };

// Alt+Enter: fullscreen; Alt+I: whole multiples only; Print Screen: a screenshot.
WindowCommand window_command(const SDL_Keysym& key);

// Appends the PC key of a key press that brings no text (arrows, F1-F12, Enter, ESC,
// Ctrl+letter); letters and symbols come as text.
void push_key(std::vector<console::Key>& keys, const SDL_Keysym& key);

// Appends the PC characters of typed UTF-8 text; characters outside the PC set are dropped.
void push_text(std::vector<console::Key>& keys, const char* utf8);

}  // namespace brix::display
