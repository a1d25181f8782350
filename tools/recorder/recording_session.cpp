#include "tools/recorder/recording_session.h"

#include <cstdio>
#include <filesystem>

#include "platform/snapshot/png_snapshot.h"
#include "tools/recorder/frame_diff.h"
#include "tools/recorder/frame_hash.h"

namespace brix::recorder {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string modes_text(const std::vector<int>& modes) {
  std::string text;
  for (int m : modes) {
    if (!text.empty()) text += ',';
    text += std::to_string(m);
  }
  return text;
}

}  // namespace

RecordingSession::RecordingSession(const CliOptions& options, std::string program)
    : options_(options), program_(std::move(program)) {}

bool RecordingSession::prepare() {
  if (!font_.load(console::VgaFont::kDefaultPath)) {
    std::fprintf(stderr, "brix-record: cannot read the font %s\n", console::VgaFont::kDefaultPath);
    return false;
  }
  if (!options_.check_goldens.empty()) {
    for (int mode : options_.record.modes) {
      std::string error;
      auto entries = read_golden(golden_path(options_.check_goldens, mode), error);
      if (!entries) {
        std::fprintf(stderr, "brix-record: %s\n", error.c_str());
        return false;
      }
      expected_[mode] = std::move(*entries);
    }
    if (options_.out_dir.empty()) {
      char pattern[] = "/tmp/brix-golden-XXXXXX";
      if (mkdtemp(pattern) == nullptr) {
        std::perror("brix-record: cannot make a folder under /tmp");
        return false;
      }
      options_.out_dir = pattern;
    }
  }
  std::error_code ec;
  if (!options_.out_dir.empty()) fs::create_directories(options_.out_dir, ec);
  if (ec) {
    std::fprintf(stderr, "brix-record: cannot make %s: %s\n", options_.out_dir.c_str(),
                 ec.message().c_str());
    return false;
  }
  return true;
}

RecordHandlers RecordingSession::handlers() {
  return {[this](const RecordedFrame& f) { on_frame(f); },
          [this](int mode) { on_mode_done(mode); }};
}

void RecordingSession::on_frame(const RecordedFrame& f) {
  const std::string hash = hash_text(frame_hash(f.frame.surface, f.frame.palette));
  actual_[f.mode].emplace_back(f.name, hash);
  if (!options_.out_dir.empty()) {
    const auto start = Clock::now();
    const std::string path = options_.out_dir + "/" + f.name + ".png";
    if (!snapshot::write_png(path, f.frame.surface, f.frame.palette, kFrameCompression))
      failures_.push_back(path);
    encoding_ += Clock::now() - start;
  }
  if (options_.sheets && !options_.out_dir.empty() && options_.check_goldens.empty()) {
    auto& sheet = sheets_[f.mode];
    if (!sheet) {
      char title[96];
      std::snprintf(title, sizeof title, "BRIXDEMO mode %d: %d x %d, 256 colours", f.mode,
                    f.frame.surface.width, f.frame.surface.height);
      sheet = std::make_unique<ContactSheet>(title);
    }
    sheet->add(f.name, f.frame.surface, f.frame.palette);
  }
  if (!options_.check_goldens.empty()) note_difference(f, hash);
}

void RecordingSession::note_difference(const RecordedFrame& f, const std::string& hash) {
  std::string golden = "(none)";
  for (const auto& [name, h] : expected_[f.mode])
    if (name == f.name) golden = h;
  if (golden == hash) return;
  // Built piece by piece: GCC 12 at -O3 misreads "literal" + std::string&& as overlapping.
  std::string line = "  ";
  line += f.name;
  line +=
      ": " + hash + ", golden " + golden + "; actual " + options_.out_dir + "/" + f.name + ".png";
  IndexedFrame reference;
  const std::string reference_path = options_.reference + "/" + f.name + ".png";
  if (!options_.reference.empty() && read_indexed_png(reference_path, reference)) {
    const FrameDiff diff = diff_frames(f.frame.surface, f.frame.palette, reference);
    const std::string diff_dir = options_.out_dir + "/diff";
    std::error_code ec;
    fs::create_directories(diff_dir, ec);
    const std::string diff_path = diff_dir + "/" + f.name + ".png";
    if (snapshot::write_rgb_png(diff_path, diff.picture))
      line += "; diff (" + std::to_string(diff.changed_pixels) + " pixels) " + diff_path;
    else
      failures_.push_back(diff_path);
  } else {
    line += "; no reference frame to diff against";
  }
  difference_lines_.push_back(line);
}

void RecordingSession::on_mode_done(int mode) {
  auto it = sheets_.find(mode);
  if (it == sheets_.end()) return;
  const auto start = Clock::now();
  const std::string path = options_.out_dir + "/contact-mode" + std::to_string(mode) + ".png";
  if (!write_sheet_png(path, it->second->compose(font_))) failures_.push_back(path);
  sheets_time_ += Clock::now() - start;
  sheets_.erase(it);
}

int RecordingSession::finish(const RecordResult& result) {
  if (!result.error.empty()) {
    std::fprintf(stderr, "brix-record: %s\n", result.error.c_str());
    return 2;
  }
  for (const std::string& path : failures_)
    std::fprintf(stderr, "brix-record: cannot write %s\n", path.c_str());
  if (!failures_.empty()) return 2;

  const double encoding = std::chrono::duration<double>(encoding_).count();
  const double sheets = std::chrono::duration<double>(sheets_time_).count();
  std::printf("brix-record: %d frames of modes %s", result.frames,
              modes_text(options_.record.modes).c_str());
  if (!options_.out_dir.empty()) std::printf(" in %s", options_.out_dir.c_str());
  std::printf(
      "\n  screens %.3f s, frame PNG encoding %.3f s, contact sheets %.3f s, hashes and thumbnails"
      " %.3f s; virtual clock %.1f s\n",
      result.drawing_seconds, encoding, sheets, result.handler_seconds - encoding - sheets,
      static_cast<double>(result.virtual_clock_ms) / 1000.0);

  if (!options_.update_goldens.empty()) {
    std::error_code ec;
    fs::create_directories(options_.update_goldens, ec);
    for (const auto& [mode, entries] : actual_) {
      const std::string path = golden_path(options_.update_goldens, mode);
      if (!write_golden(path, mode, entries)) {
        std::fprintf(stderr, "brix-record: cannot write %s\n", path.c_str());
        return 2;
      }
      std::printf("  wrote %s (%zu frames)\n", path.c_str(), entries.size());
    }
  }
  if (options_.check_goldens.empty()) return 0;

  for (const auto& [mode, entries] : expected_) {
    for (const GoldenDifference& d : compare_golden(entries, actual_[mode])) {
      if (!d.actual.empty()) continue;
      std::string line = "  ";
      line += d.name;
      line += ": golden " + d.expected + ", no longer recorded";
      difference_lines_.push_back(line);
    }
  }
  if (difference_lines_.empty()) {
    std::printf("  every frame matches the goldens in %s\n", options_.check_goldens.c_str());
    return 0;
  }
  const size_t n = difference_lines_.size();
  std::printf("brix-record: %zu %s from the goldens in %s:\n", n,
              n == 1 ? "frame differs" : "frames differ", options_.check_goldens.c_str());
  for (const std::string& line : difference_lines_) std::printf("%s\n", line.c_str());
  std::printf(
      "Frames and diffs are in %s. If the change is intended, update the goldens with:\n"
      "  %s --modes %s --update-goldens %s\n",
      options_.out_dir.c_str(), program_.c_str(), modes_text(options_.record.modes).c_str(),
      options_.check_goldens.c_str());
  return 1;
}

}  // namespace brix::recorder
