// Where the data files that come with the library lie: the driver file and the stroked fonts.
#pragma once

namespace brix::gfx {

// The build tree's run folder for the library as built; installing puts in its place an object
// naming the installed share folder (cmake/install_data_dir.cmake).
const char* library_data_dir();

}  // namespace brix::gfx
