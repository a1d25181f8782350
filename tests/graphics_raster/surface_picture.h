// The surface as text, for expectations written as pictures: '.' is colour 0, '#' colour 1,
// '+' colour 2, 'o' colour 3, '?' any other.
#pragma once

#include <initializer_list>
#include <string>

namespace brix::gfx::test {

// The whole surface, one line per row.
std::string surface_picture();

// Lines joined as surface_picture joins them.
std::string picture(std::initializer_list<const char*> rows);

// Makes a surface of this size with clipping to a viewport, drawing colour 1, fill colour 2.
void start_surface(int width, int height);

// Sets the viewport directly (screen coordinates, inclusive), position to (0, 0).
void set_test_viewport(int left, int top, int right, int bottom, bool clip = true);

// True when every pixel outside the viewport rectangle is still 0.
bool outside_viewport_untouched();

}  // namespace brix::gfx::test
