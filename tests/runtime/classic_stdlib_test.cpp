// The old C library's extras as classic programs call them through brix_compat.h.
#include <brix_compat.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

TEST(ClassicRandom, StaysBelowNAndFollowsSrand) {
  srand(42);
  std::set<int> seen;
  std::string first;
  for (int i = 0; i < 2000; ++i) {
    const int r = random(10);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 10);
    seen.insert(r);
    // Values below 10 are one digit each, so the joined strings match only if all twenty draws
    // match in order.
    if (i < 20) first += std::to_string(r);
  }
  EXPECT_EQ(seen.size(), 10u) << "every value comes up";
  srand(42);
  std::string again;
  for (int i = 0; i < 20; ++i) again += std::to_string(random(10));
  EXPECT_EQ(again, first);
  EXPECT_EQ(random(0), 0);
  EXPECT_EQ(random(1), 0);
  // Scaling by so large an n would overflow 32-bit arithmetic, which could give a result outside
  // the range.
  for (int i = 0; i < 100; ++i) ASSERT_LT(random(INT_MAX), INT_MAX);
  randomize();  // seeds from the clock: only its range is fixed
  EXPECT_LT(random(5), 5);
}

TEST(ClassicRandom, PosixRandomStaysReachableBesideIt) {
  srandom(7);
  // The empty argument list selects the POSIX function, while one argument selects the classic
  // one.
  const long r = ::random();
  EXPECT_GE(r, 0);
}

TEST(ClassicNumbers, DigitsInEveryRadix) {
  struct Case {
    long value;
    int radix;
    const char* itoa_text;
    const char* ltoa_text;
  };
  // Each value is a long for ltoa and is cut to int for itoa. That is why -1 in radix 16 has two
  // texts: 8 digits for a 32-bit int and 16 for a 64-bit long.
  const Case cases[] = {
      {0, 10, "0", "0"},
      {255, 16, "ff", "ff"},
      {-255, 10, "-255", "-255"},
      {-1, 16, "ffffffff", "ffffffffffffffff"},  // no sign outside radix 10: the bits
      {5, 2, "101", "101"},
      {35, 36, "z", "z"},
      {INT_MIN, 10, "-2147483648", "-2147483648"},
      {7, 1, "", ""},  // no such radix
      {7, 37, "", ""},
  };
  for (const Case& c : cases) {
    // The buffer starts with text in it, so the rows with an unsupported radix pass only if the
    // call writes an empty string. Its 72 characters leave room for 64 binary digits and the
    // terminator.
    char buffer[72] = "junk";
    EXPECT_STREQ(itoa(static_cast<int>(c.value), buffer, c.radix), c.itoa_text)
        << c.value << " radix " << c.radix;
    EXPECT_STREQ(ltoa(c.value, buffer, c.radix), c.ltoa_text) << c.value << " radix " << c.radix;
  }
  char buffer[72];
  EXPECT_STREQ(ultoa(ULONG_MAX, buffer, 10), "18446744073709551615");
  EXPECT_STREQ(ltoa(LONG_MIN, buffer, 2),
               "1000000000000000000000000000000000000000000000000000000000000000");
  EXPECT_EQ(itoa(5, nullptr, 10), nullptr);
}

TEST(ClassicStrings, CaseChangesInPlaceOnlyForLetters) {
  // The byte E4 lies outside ASCII and must come through both conversions unchanged, like the
  // digits and punctuation.
  char text[] = "Hello, World 123 \xE4!";
  EXPECT_EQ(strupr(text), text);
  EXPECT_STREQ(text, "HELLO, WORLD 123 \xE4!");
  EXPECT_STREQ(strlwr(text), "hello, world 123 \xE4!");
  EXPECT_EQ(strupr(nullptr), nullptr);
  EXPECT_EQ(strlwr(nullptr), nullptr);
}

// gets for C++, as Turbo C++ programs call it: bounded by the array it fills.
TEST(ClassicGets, ReadsLinesIntoTheArrayAndDropsWhatDoesNotFit) {
  char input[] = "Ada\nLovelace of London\n\nlast";
  FILE* const saved = stdin;
  // The length leaves out the terminating zero, so the stream ends right after "last", with no
  // newline. The real stdin is put back at the end because the other tests in this process share
  // it.
  stdin = fmemopen(input, std::strlen(input), "r");
  ASSERT_NE(stdin, nullptr);
  char name[8];
  // With the array full of x, a missing terminator shows: the first read would compare as
  // "Adaxxxxx".
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(gets(name), name);
  EXPECT_STREQ(name, "Ada");
  EXPECT_EQ(gets(name), name);
  EXPECT_STREQ(name, "Lovelac") << "7 characters and the terminator; the rest of the line goes";
  EXPECT_EQ(gets(name), name);
  EXPECT_STREQ(name, "") << "an empty line";
  EXPECT_EQ(gets(name), name);
  EXPECT_STREQ(name, "last") << "a last line without its newline";
  EXPECT_EQ(gets(name), nullptr) << "the end of input";
  std::fclose(stdin);
  stdin = saved;
  EXPECT_EQ(brix_gets(nullptr, 8), nullptr);
  EXPECT_EQ(brix_gets(name, 0), nullptr);
}

TEST(ClassicStrings, ReversalInPlace) {
  const struct {
    const char *in, *out;
  } cases[] = {{"", ""}, {"a", "a"}, {"ab", "ba"}, {"abc", "cba"}, {"level", "level"}};
  for (const auto& c : cases) {
    char text[8];
    // The reversal writes into its argument, so each literal is copied to an array first.
    std::strcpy(text, c.in);
    EXPECT_EQ(strrev(text), text);
    EXPECT_STREQ(text, c.out) << c.in;
  }
  EXPECT_EQ(strrev(nullptr), nullptr);
}

// The "[" row settles which case the letters are folded to: "[" is 91, below "a" (97) but above
// "A" (65), so -1 means lower case. The E4 row needs bytes compared as unsigned, 228 against 97;
// as a signed char it would be -28 and sort first. A null pointer sorts before a string and equals
// another null.
TEST(ClassicStrings, ComparisonsBlindToTheCaseOfLetters) {
  const struct {
    const char *a, *b;
    size_t n;            // for strnicmp
    int whole, first_n;  // signs of stricmp and strnicmp
  } cases[] = {
      {"Quit", "QUIT", 4, 0, 0}, {"abc", "ABD", 2, -1, 0},  {"abd", "ABC", 3, 1, 1},
      {"ab", "ABC", 2, -1, 0},   {"", "", 5, 0, 0},         {"[", "a", 1, -1, -1},
      {"\xE4", "a", 1, 1, 1},    {nullptr, "a", 1, -1, -1}, {nullptr, nullptr, 1, 0, 0},
  };
  // Only the sign of a comparison is checked, as its size carries no meaning.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    // Building a std::string from a null pointer is undefined, so null cases get a name for the
    // message.
    const std::string what = std::string(c.a ? c.a : "(null)") + " / " + (c.b ? c.b : "(null)");
    EXPECT_EQ(sign(stricmp(c.a, c.b)), c.whole) << what;
    EXPECT_EQ(sign(strcmpi(c.a, c.b)), c.whole) << what;
    EXPECT_EQ(sign(strnicmp(c.a, c.b, c.n)), c.first_n) << what;
    EXPECT_EQ(sign(strncmpi(c.a, c.b, c.n)), c.first_n) << what;
    EXPECT_EQ(sign(stricmp(c.b, c.a)), -c.whole) << what << ", turned round";
  }
}

}  // namespace
