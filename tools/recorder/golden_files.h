// The golden frames: DIR/modeM/NAME.png, one 8-bit indexed PNG with its palette per frame of
// mode M, named as the recorder names its frames. Being pictures, a change to them shows in a
// review as the changed frames themselves.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/snapshot/png_snapshot.h"

namespace brix::recorder {

// Goldens are written only on purpose, so they take zlib's smallest form.
constexpr snapshot::PngCompression kGoldenCompression{9, false};

std::string golden_mode_dir(const std::string& dir, int mode);
std::string golden_frame_path(const std::string& dir, int mode, const std::string& name);

// The names of the golden frames of a mode; empty when its folder does not exist, nullopt with
// `error` set when it cannot be read.
std::optional<std::set<std::string>> golden_frame_names(const std::string& dir, int mode,
                                                        std::string& error);

}  // namespace brix::recorder
