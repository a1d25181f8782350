/*
 * Turns a driver's modes and palette into the bytes of a driver file and back. Writing and reading
 * share one mode check and one size formula, so what the encoder accepts the parser accepts too.
 * The encoder appends fields in file order and puts the checksum last, over everything before it.
 * The parser trusts no field until size and checksum agree, and hands over a driver only once
 * every mode has passed. The load and save functions add file access around these two and turn
 * failures into error codes or false.
 */
#include "platform/graphics/driver_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/graphics/regular_file.h"

namespace brix::gfx {
namespace {

constexpr uint8_t kMagic[8] = {'B', 'R', 'I', 'X', 'D', 'R', 'V', 0x1A};
constexpr size_t kChecksumSize = 4;
constexpr size_t kMinFileSize = kDriverHeaderSize + kChecksumSize;
// Larger than any file of ours; a bigger file is not a driver and is not read in full.
constexpr size_t kReadLimit = 64 * 1024;

// Each entry is the result of shifting one byte value through eight steps of the bitwise CRC, so
// that crc32_ieee can take a byte at a time. The low bit goes first, which is why the shifts run
// right.
constexpr std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = make_crc_table();

uint16_t get16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// One mode takes 16 + 32 + 768 + 4 = 820 bytes, five take 948.
size_t file_size_for(size_t modes) {
  return kDriverHeaderSize + modes * kModeRecordSize + kPaletteSize + kChecksumSize;
}

bool valid_name_char(char c) {
  return c >= 0x20 && c <= 0x7E;
}

bool valid_mode(const ModeInfo& m) {
  if (m.width < 1 || m.width > kMaxModeSide || m.height < 1 || m.height > kMaxModeSide)
    return false;
  // These bounds come before the ratio test so that multiplying by 4 there cannot overflow an int.
  if (m.xasp < 1 || m.xasp > INT16_MAX || m.yasp < 1 || m.yasp > INT16_MAX) return false;
  // A pixel at most four times as wide as tall or the other way round: programs scale radii
  // and loop on the ratio, and no monitor had stranger pixels.
  if (m.xasp > 4 * m.yasp || m.yasp > 4 * m.xasp) return false;
  // A name may have at most 23 characters, which leaves room for the terminating zero in the
  // field.
  if (m.name.empty() || m.name.size() >= kModeNameField) return false;
  for (char c : m.name)
    if (!valid_name_char(c)) return false;
  return true;
}

// Reads one mode record; false if any field is out of range or the name is not clean.
bool read_mode(const uint8_t* p, ModeInfo& m) {
  m.width = get16(p);
  m.height = get16(p + 2);
  m.xasp = get16(p + 4);
  m.yasp = get16(p + 6);
  const char* name = reinterpret_cast<const char*>(p + 8);
  size_t length = 0;
  while (length < kModeNameField && name[length] != 0) ++length;
  for (size_t i = length; i < kModeNameField; ++i)
    if (name[i] != 0) return false;  // unterminated, or bytes hidden after the name
  m.name.assign(name, length);
  return valid_mode(m);
}

}  // namespace

uint32_t crc32_ieee(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  // The register starts and ends inverted, so empty input gives 0.
  for (size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> encode_driver_file(const DriverInfo& driver) {
  const size_t count = driver.modes.size();
  if (count < 1 || count > static_cast<size_t>(kMaxDriverModes)) return {};
  for (const ModeInfo& m : driver.modes)
    if (!valid_mode(m)) return {};
  const size_t total = file_size_for(count);
  std::vector<uint8_t> out;
  out.reserve(total);
  out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
  put16(out, kDriverFileVersion);
  put16(out, static_cast<unsigned>(count));
  put32(out, static_cast<uint32_t>(total));
  for (const ModeInfo& m : driver.modes) {
    put16(out, static_cast<unsigned>(m.width));
    put16(out, static_cast<unsigned>(m.height));
    put16(out, static_cast<unsigned>(m.xasp));
    put16(out, static_cast<unsigned>(m.yasp));
    const size_t start = out.size();
    out.insert(out.end(), m.name.begin(), m.name.end());
    // Pads the name with zeros to its full 24 bytes, so that the record comes to 32 and the next
    // one starts where read_mode expects it.
    out.resize(start + kModeNameField, 0);
  }
  for (const Rgb& c : driver.default_palette) {
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
  }
  put32(out, crc32_ieee(out.data(), out.size()));
  return out;
}

DriverFileResult parse_driver_file(const uint8_t* data, size_t size) {
  DriverFileResult result;
  result.error = grInvalidDriver;
  // The minimum of 20 bytes covers each fixed header offset read below and keeps size -
  // kChecksumSize from wrapping around.
  if (data == nullptr || size < kMinFileSize) return result;
  if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return result;
  if (get32(data + 12) != size) return result;
  if (crc32_ieee(data, size - kChecksumSize) != get32(data + size - kChecksumSize)) return result;
  // Checked after the checksum, so a damaged version field reports grInvalidDriver and not
  // grInvalidVersion.
  if (get16(data + 8) != kDriverFileVersion) {
    result.error = grInvalidVersion;
    return result;
  }
  const size_t count = get16(data + 10);
  // The count must account for the size exactly; after this the loops below need no bounds checks
  // of their own.
  if (count < 1 || count > static_cast<size_t>(kMaxDriverModes) || size != file_size_for(count))
    return result;

  // Filled apart from result, so a bad mode halfway leaves result.driver empty.
  DriverInfo driver;
  driver.modes.resize(count);
  const uint8_t* p = data + kDriverHeaderSize;
  for (ModeInfo& m : driver.modes) {
    if (!read_mode(p, m)) return result;
    p += kModeRecordSize;
  }
  for (Rgb& c : driver.default_palette) {
    c = {p[0], p[1], p[2]};
    p += 3;
  }
  result.error = grOk;
  result.driver = std::move(driver);
  return result;
}

DriverFileResult load_driver_file(const std::string& path) {
  DriverFileResult result;
  try {
    std::vector<uint8_t> bytes;
    switch (read_regular_file(path, kReadLimit, bytes)) {
      case FileRead::kCannotOpen:
        result.error = grFileNotFound;
        return result;
      case FileRead::kReadError:
        result.error = grIOerror;
        return result;
      case FileRead::kRead:
        break;
    }
    // The largest valid file, with 16 modes, is 1300 bytes, so the limit never turns away a real
    // one.
    if (bytes.size() > kReadLimit) {
      result.error = grInvalidDriver;
      return result;
    }
    return parse_driver_file(bytes.data(), bytes.size());
  } catch (const std::bad_alloc&) {
    result = DriverFileResult{};
    result.error = grNoLoadMem;
    return result;
  }
}

bool write_driver_file(const std::string& path, const DriverInfo& driver) {
  const std::vector<uint8_t> bytes = encode_driver_file(driver);
  if (bytes.empty()) return false;
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closed even after a short write, and its result counts, because buffered bytes may fail to
  // reach the disk only now.
  const bool closed = std::fclose(f) == 0;
  // The rename runs only after a full write and a good close; until then a file already at path is
  // untouched.
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace brix::gfx
