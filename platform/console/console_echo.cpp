#include "platform/console/console_echo.h"

#include "platform/console/font/pc_code_page.h"

namespace brix::console {
namespace {

// The PC's colour numbers in the order of the terminal's colours.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

class StreamEcho final : public ConsoleEcho {
 public:
  explicit StreamEcho(FILE* out) : out_(out) {}
  void raw(uint8_t byte) override { std::fputc(byte, out_); }
  void cell(int, int, uint8_t, uint8_t) override {}
  void cursor(int, int) override {}
  void repaint(const CellGrid&, const CellRect&) override {}
  void flush() override { std::fflush(out_); }

 private:
  FILE* out_;
};

class TerminalEcho final : public ConsoleEcho {
 public:
  TerminalEcho(FILE* out, bool utf8) : out_(out), utf8_(utf8) {}

  void raw(uint8_t) override {}

  void cell(int column, int row, uint8_t character, uint8_t attribute) override {
    move_to(column, row);
    set_attribute(attribute);
    put_character(character);
    ++shown_column_;
    wanted_column_ = shown_column_;
  }

  void cursor(int column, int row) override {
    wanted_column_ = column;
    wanted_row_ = row;
  }

  void repaint(const CellGrid& grid, const CellRect& rect) override {
    const int column = wanted_column_, row = wanted_row_;
    uint8_t character = 0, attribute = 0;
    for (int r = rect.top; r <= rect.bottom; ++r)
      for (int c = rect.left; c <= rect.right; ++c)
        if (grid.cell_at(c, r, character, attribute)) cell(c, r, character, attribute);
    cursor(column, row);
  }

  void flush() override {
    move_to(wanted_column_, wanted_row_);
    // Plain colours again, so that text printed by other means looks as it would without us.
    if (shown_attribute_ != kPlain) std::fputs("\x1b[0m", out_);
    shown_attribute_ = kPlain;
    std::fflush(out_);
  }

 private:
  static constexpr int kPlain = -1;

  void move_to(int column, int row) {
    wanted_column_ = column;
    wanted_row_ = row;
    if (column == shown_column_ && row == shown_row_) return;
    std::fprintf(out_, "\x1b[%d;%dH", row + 1, column + 1);
    shown_column_ = column;
    shown_row_ = row;
  }

  void set_attribute(uint8_t attribute) {
    if (shown_attribute_ == attribute) return;
    std::fputs(attribute_escape(attribute).c_str(), out_);
    shown_attribute_ = attribute;
  }

  void put_character(uint8_t c) {
    if (c >= 0x20 && c < 0x7F) {
      std::fputc(c, out_);
      return;
    }
    if (!utf8_) {
      std::fputc(c >= 0x80 ? c : '?', out_);
      return;
    }
    const char32_t u = pc_code_point(c);
    if (u == 0) {
      std::fputc(' ', out_);
    } else if (u < 0x80) {
      std::fputc(static_cast<int>(u), out_);
    } else if (u < 0x800) {
      std::fputc(0xC0 | (u >> 6), out_);
      std::fputc(0x80 | (u & 0x3F), out_);
    } else {
      std::fputc(0xE0 | (u >> 12), out_);
      std::fputc(0x80 | ((u >> 6) & 0x3F), out_);
      std::fputc(0x80 | (u & 0x3F), out_);
    }
  }

  FILE* out_;
  bool utf8_;
  // Where the terminal's cursor is believed to be; -1: unknown, so the first move is written.
  int shown_column_ = -1, shown_row_ = -1;
  int wanted_column_ = 0, wanted_row_ = 0;
  int shown_attribute_ = kPlain;
};

}  // namespace

std::string attribute_escape(uint8_t attribute) {
  const int ink = attribute & 0x0F, paper = (attribute >> 4) & 0x07;
  std::string s = "\x1b[0;";
  if (attribute & 0x80) s += "5;";
  s += std::to_string((ink & 8 ? 90 : 30) + kAnsiColour[ink & 7]) + ";" +
       std::to_string(40 + kAnsiColour[paper]) + "m";
  return s;
}

std::unique_ptr<ConsoleEcho> make_console_echo(FILE* out, bool terminal, bool utf8) {
  if (terminal) return std::make_unique<TerminalEcho>(out, utf8);
  return std::make_unique<StreamEcho>(out);
}

}  // namespace brix::console
