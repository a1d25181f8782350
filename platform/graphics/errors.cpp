// graphresult and the message texts of the error codes.
#include <cstdio>
#include <string>

#include <graphics.h>
#include "platform/graphics/state.h"

namespace {

// The texts are literals, so the pointer stays valid. Codes without a case get the default text,
// never null.
const char* message_for(int code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "Graphics not initialised (call initgraph first)";
    case grNotDetected:
      return "No graphics adapter detected";
    case grFileNotFound:
      return "Driver file not found";
    case grInvalidDriver:
      return "Driver file invalid or driver unknown";
    case grNoLoadMem:
      return "Not enough memory for the graphics mode";
    case grNoScanMem:
      return "Out of memory while scan-filling";
    case grNoFloodMem:
      return "Out of memory while flood-filling";
    case grFontNotFound:
      return "Font file not found";
    case grNoFontMem:
      return "Not enough memory for the font";
    case grInvalidMode:
      return "Graphics mode not offered by the driver";
    case grError:
      return "Graphics error";
    case grIOerror:
      return "Graphics input/output error";
    case grInvalidFont:
      return "Font file invalid";
    case grInvalidFontNum:
      return "Font number invalid";
    case grInvalidDeviceNum:
      return "Device number invalid";
    case grInvalidVersion:
      return "Driver file of another version";
    default:
      return "Unknown graphics error";
  }
}

// The file a code is about, if any, to name in its message.
const std::string* file_named_by(int code) {
  // The name is the one the state holds now, not the one at the time of the error, so a later load
  // can change what the message shows.
  const brix::gfx::State& s = brix::gfx::state();
  if (code == grFileNotFound || code == grInvalidDriver || code == grInvalidVersion)
    return &s.driver_file;
  if (code == grFontNotFound || code == grInvalidFont) return &s.font_file;
  return nullptr;
}

}  // namespace

// Reading clears the error: a second call in a row returns grOk. A program that wants to test the
// code and also print it must keep the returned value.
int graphresult() {
  brix::gfx::State& s = brix::gfx::state();
  const int code = s.error;
  s.error = grOk;
  return code;
}

// The text lives in one session buffer that the next call overwrites, and the caller must not free
// it. Messages longer than 127 characters are cut, which a long file path can cause. The stored
// error is left as it is.
char* grapherrormsg(int errorcode) {
  char(&text)[128] = brix::gfx::context().session.error_message;
  const std::string* file = file_named_by(errorcode);
  if (file != nullptr && !file->empty())
    std::snprintf(text, sizeof text, "%s (%s)", message_for(errorcode), file->c_str());
  else
    std::snprintf(text, sizeof text, "%s", message_for(errorcode));
  return text;
}
