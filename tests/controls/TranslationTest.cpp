// The translation lookup: the reading of compiled catalogues, good and damaged, and the choice
// of a language from the environment.
#include "controls/Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace controls;

namespace {

// An original is a context, the byte 4 and the English text. With a plural, both strings hold
// their forms separated by NUL, which std::string keeps and counts.
struct Entry {
    std::string original, translation;
};

// Overwrites four bytes that must already be there, since it indexes and never grows the string.
// The shift binds before the mask: big-endian takes bits 24 to 31 first, little-endian bits 0 to
// 7.
void PutWord(std::string& out, std::size_t at, std::uint32_t w, bool bigEndian) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(w >> (bigEndian ? 24 - 8 * i : 8 * i) & 0xff);
}

// A catalogue laid out as msgfmt lays one out (without the optional hash table): the header,
// the two tables, then the strings, each with its NUL.
std::string Compiled(const std::vector<Entry>& entries, bool bigEndian = false) {
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven words, and each table takes eight bytes an entry. With the six of
    // kEntries the translations' table starts at 28 + 48 = 76 and the strings at 124. Header words
    // not written below stay zero, the revision among them.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::string out(translations + 8 * n, '\0');
    PutWord(out, 0, 0x950412de, bigEndian);
    PutWord(out, 8, n, bigEndian);
    PutWord(out, 12, originals, bigEndian);
    PutWord(out, 16, translations, bigEndian);
    // A table entry is the length without the NUL, then the offset. The offset has to be taken
    // before the string is appended, while out.size() is still the place where it will start.
    const auto put = [&](std::uint32_t table, std::uint32_t i, const std::string& s) {
        PutWord(out, table + 8 * i, static_cast<std::uint32_t>(s.size()), bigEndian);
        PutWord(out, table + 8 * i + 4, static_cast<std::uint32_t>(out.size()), bigEndian);
        out += s;
        out += '\0';
    };
    for (std::uint32_t i = 0; i < n; ++i) put(originals, i, entries[i].original);
    for (std::uint32_t i = 0; i < n; ++i) put(translations, i, entries[i].translation);
    return out;
}

// "\x04" is closed before "Exit" because E would be read as another hex digit. The plural entry
// gives its lengths, 28 and 24, since a plain literal would end at the inner NUL.
const std::vector<Entry> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"SubnetForm\x04" "Exit", "Ende"},
    {"Snform\x04" "Exit", "Beenden"},
    {"Digit grouping\x04,", "."},
    {"SubnetForm\x04Untranslated", ""},
    {std::string("Practice\x04one right\0{n} right", 28), std::string("eine richtig\0{n} richtig", 24)},
};

// The lookup is the process's; each test leaves English behind.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { SetTranslation("", std::nullopt); }
};

TEST_F(TranslationTest, AGoodCatalogueTranslatesByContextInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const auto catalogue = TCatalogue::Read(Compiled(kEntries, bigEndian));
        // A failed read must end the test here, as the next line dereferences the result.
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_EQ(catalogue->Size(), 4u) << "the header and the empty translation are no entries";
        SetTranslation("de", catalogue);
        EXPECT_STREQ(NC_("SubnetForm", "Exit"), "Ende");
        EXPECT_STREQ(NC_("Snform", "Exit"), "Beenden");
        // The key asked for is the singular alone, though the stored original runs on past a NUL
        // to the plural; the answer likewise ends at the translation's first NUL.
        EXPECT_EQ(Translate(std::string_view("Practice"), std::string_view("one right")), "eine richtig");
        // No entry, an empty entry, or another window's: the design's English, never empty.
        EXPECT_STREQ(NC_("AboutBox", "Exit"), "Exit");
        EXPECT_STREQ(NC_("SubnetForm", "Untranslated"), "Untranslated");
        EXPECT_STREQ(NC_("SubnetForm", "Missing"), "Missing");
        EXPECT_EQ(TranslationLanguage(), "de");
        EXPECT_EQ(DigitGroupSeparator(), ".");
    }
    SetTranslation("", std::nullopt);
    EXPECT_EQ(DigitGroupSeparator(), ",");
    EXPECT_EQ(TranslationLanguage(), "en");
}

TEST_F(TranslationTest, EveryCutOfACatalogueReadsAsNone) {
    const std::string whole = Compiled(kEntries);
    ASSERT_TRUE(TCatalogue::Read(whole));
    // The longest cut lacks only the last string's NUL and must still be refused. Each view lies
    // in the whole buffer, so a reader that looked past the view's end would find the good bytes
    // and wrongly succeed.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(TCatalogue::Read(std::string_view(whole).substr(0, size))) << size;
}

TEST_F(TranslationTest, AMalformedCatalogueReadsAsNone) {
    const std::string good = Compiled(kEntries);
    // Each case overwrites one little-endian word at byte `at`; 28 and 32 are the first original's
    // length and offset. The huge values also catch sums that wrap in 32 bits: a table at
    // 0xfffffff0 with 48 bytes of entries would seem to end at 32.
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t word;
    } cases[] = {
        {"another magic", 0, 0x12345678},
        {"a later major revision", 4, 0x00010000},
        {"more entries than the tables hold", 8, 0xffffffff},
        {"the originals' table past the end", 12, 0xfffffff0},
        {"the translations' table past the end", 16, static_cast<std::uint32_t>(good.size())},
        {"a string's length past the end", 28, 0xffffffff},
        {"a string's offset past the end", 32, 0xfffffffe},
    };
    for (const auto& c : cases) {
        std::string bad = good;
        PutWord(bad, c.at, c.word, false);
        EXPECT_FALSE(TCatalogue::Read(bad)) << c.what;
    }
    // A minor revision is still the same layout.
    std::string minor = good;
    // The major revision is the upper half of the word and the minor the lower, so 1 here is
    // accepted where 0x00010000 above is not.
    PutWord(minor, 4, 1, false);
    EXPECT_TRUE(TCatalogue::Read(minor));
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE puts its list ahead of the locale
// so found, with empty items dropped; names keep their encoding suffix.
TEST(LanguageChoiceTest, TheEnvironmentInGettextsOrder) {
    const struct {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_AT"}}, {"de_AT"}},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_AT"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:pt_BR::es"}}, {"fr", "pt_BR", "es", "de_DE.UTF-8"}},
        // LANGUAGE is not heeded under the C locale, as gettext does not.
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
        {{{"LANG", ""}, {"LC_MESSAGES", "de_DE"}}, {"de_DE"}},
    };
    for (const auto& c : cases) {
        // Stands in for getenv, with null for an unset variable, so that the test does not depend
        // on the environment it runs in.
        const auto languages = EnvironmentLanguages([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(languages, c.languages) << shown;
    }
}

// A name is tried without its encoding and modifier, then without its country: "fr_CA" finds "fr",
// but "pt_PT" does not find "pt_BR". English ends the search with an empty answer, while "C" is
// passed over.
TEST(LanguageChoiceTest, TheFirstLanguageWithACatalogueUnlessEnglishComesFirst) {
    const std::vector<std::string> have = {"de", "pt_BR", "fr"};
    const auto has = [&](const std::string& name) { return std::find(have.begin(), have.end(), name) != have.end(); };
    const struct {
        std::vector<std::string> wanted;
        const char* chosen;
    } cases[] = {
        {{}, ""},
        {{"de_DE.UTF-8"}, "de"},
        {{"de-AT"}, "de"},
        {{"de_CH.UTF-8@euro"}, "de"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_PT"}, ""},
        {{"pt-BR"}, "pt_BR"},
        {{"it", "fr_CA", "de"}, "fr"},
        {{"en_GB", "de"}, ""},
        {{"en"}, ""},
        {{"C", "de"}, "de"},
        {{"../../etc", "de"}, "de"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& w : c.wanted) shown += w + " ";
        EXPECT_EQ(ChooseCatalogue(c.wanted, has), c.chosen) << shown;
    }
}

}  // namespace
