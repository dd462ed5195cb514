#include "game/lang/lang_local.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <regex>
#include <string>

#include "game/core/config.h"

namespace {

// number is the value CONFIG_LANGUAGE takes for the language; lookup asks its module directly,
// without going through that setting; marker is what the module answers when it has no text.
struct language {
  int number;
  const char *name;
  const char *(*lookup)(int);
  const char *marker;
};

// A language added to QX_LANG_NUMBER without a row here leaves a zeroed entry, whose null lookup
// the tests would then call.
const language LANGUAGES[QX_LANG_NUMBER] = {
    {QX_LANG_ENGLISH, "English", qx_langen_string, "??? en"},
    {QX_LANG_FRENCH, "French", qx_langfr_string, "??? fr"},
    {QX_LANG_GERMAN, "German", qx_langde_string, "??? de"},
    {QX_LANG_DANISH, "Danish", qx_langdk_string, "??? en"},  // Danish and Polish answer
    {QX_LANG_POLISH, "Polish", qx_langpl_string, "??? en"},  // with the English marker
};

// The first id past the end catches an upper bound that is off by one, -1 a missing lower bound,
// and the two extremes any overflow in arithmetic on the id.
const int BAD_IDS[] = {QX_LANG_TEXT_NUMBER, QX_LANG_TEXT_NUMBER + 1, -1, INT_MIN, INT_MAX};

// Leaves CONFIG_LANGUAGE at lang. Returning a std::string makes comparisons go by content, whereas
// two results of qx_lang_string compare as pointers.
std::string text(int lang, int id) {
  CONFIG_LANGUAGE = lang;
  return qx_lang_string(id);
}

// Counts matches that do not overlap, as each search resumes behind the last match. piece must not
// be empty: the search would then find the same place for ever.
int count(const std::string &s, const std::string &piece) {
  int n = 0;
  for (size_t at = s.find(piece); at != std::string::npos; at = s.find(piece, at + piece.size()))
    n++;
  return n;
}

// Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
std::string last_line(const std::string &s) { return s.substr(s.rfind('\n') + 1); }

// The language is a global that the tests change freely, so it is saved before and put back after
// each test of this fixture.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CONFIG_LANGUAGE;
    qx_lang_init();
  }
  void TearDown() override { CONFIG_LANGUAGE = saved_; }

 private:
  int saved_ = 0;
};

// Must stay the first test of the file: every later test fills the tables in its set-up.
TEST(LangBeforeInit, EveryLookupGivesTheModuleMarker) {
  for (const language &l : LANGUAGES) {
    SCOPED_TRACE(l.name);
    // 0, 1, 6 and 186 are ids of real texts, 187 and -1 are not; before qx_lang_init the answers
    // must not differ.
    for (int id : {0, 1, 6, 186, 187, -1}) {
      EXPECT_STREQ(l.lookup(id), l.marker) << "id " << id;
      CONFIG_LANGUAGE = l.number;
      EXPECT_STREQ(qx_lang_string(id), l.marker) << "id " << id;
    }
    EXPECT_STREQ(qx_lang_language(l.number), l.marker);
  }
  CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
  EXPECT_STREQ(qx_lang_string(6), "??? en");
}

// The markers that users of the texts rely on: line breaks, the blanks by which texts are joined
// to numbers and other texts, '%' signs (which the log and snprintf users must never take as a
// format), quotes, the password footnote's asterisk and GUI shortcut ampersands. Every language
// must carry the same ones as English, in 7-bit ASCII.
TEST_F(LangTest, EveryTextIsFilledPrintableAndCarriesTheEnglishMarkers) {
  for (const language &l : LANGUAGES) {
    for (int id = 0; id < QX_LANG_TEXT_NUMBER; id++) {
      SCOPED_TRACE(std::string(l.name) + " id " + std::to_string(id));
      CONFIG_LANGUAGE = l.number;
      const char *p = qx_lang_string(id);
      ASSERT_NE(p, nullptr);
      // Compares pointers: both ways must reach the same stored text, not merely an equal one.
      EXPECT_EQ(p, l.lookup(id));
      const std::string s = p;
      const std::string en = qx_langen_string(id);
      // Fatal, because front() and back() below are undefined on an empty string.
      ASSERT_FALSE(s.empty());
      EXPECT_EQ(s.find("???"), std::string::npos);
      // unsigned char makes a byte above 127 print as its code, such as 233, instead of as a
      // negative number.
      for (unsigned char c : s) EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << int(c);

      // The translated licences open with a translator's note paragraph.
      int extra_breaks = (id == 4 && (l.number == QX_LANG_FRENCH || l.number == QX_LANG_GERMAN ||
                                      l.number == QX_LANG_DANISH))
                             ? 2 : 0;
      // The note is one more paragraph, hence two breaks. Polish has none because its licence is
      // the English text itself.
      EXPECT_EQ(count(s, "\n"), count(en, "\n") + extra_breaks);
      EXPECT_EQ(s.front() == ' ', en.front() == ' ');
      EXPECT_EQ(s.back() == ' ', en.back() == ' ');
      EXPECT_EQ(s.front() == '\n', en.front() == '\n');
      EXPECT_EQ(s.back() == '\n', en.back() == '\n');
      for (const char *marker : {"%", "\"", "(*)", "&"})
        EXPECT_EQ(count(s, marker), count(en, marker)) << marker;
    }
  }
}

// Pieces that every language keeps in a given place.
TEST_F(LangTest, EveryLanguageKeepsTheFixedPieces) {
  enum where { WHOLE, PREFIX, SUFFIX, INSIDE };
  struct piece {
    int id;
    where at;
    const char *text;
  } const PIECES[] = {
      {1, WHOLE, "Ondrel 5.6.5"},
      {16, SUFFIX, " QX"},
      {26, SUFFIX, " (*)"},
      {27, PREFIX, "(*) "},
      {50, SUFFIX, " (F4)"},
      {137, PREFIX, "% "},
      {138, PREFIX, "% "},
      {167, INSIDE, " \"-mem n\""},
      {172, INSIDE, "\"5.6.5\""},
      {2, SUFFIX, " " QX_LANG_HOME_PAGE},
      {3, SUFFIX, " " QX_LANG_HOME_PAGE},
      {3, INSIDE, "\n" QX_LANG_COPYRIGHT "\n\n"},
      {4, INSIDE, "Version 2"},
      {4, INSIDE, "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA"},
      {5, SUFFIX, " " QX_LANG_HOME_PAGE},
      {5, PREFIX, "Ondrel "},
      {5, INSIDE, "Brakka\n\nv5.6.5 \n\n"},
      {185, INSIDE, "Tessaline"},
      {185, INSIDE, "\n" QX_LANG_SUCCESSOR_PAGE "\n\n"},
  };
  for (const language &l : LANGUAGES) {
    for (const piece &p : PIECES) {
      SCOPED_TRACE(std::string(l.name) + " id " + std::to_string(p.id));
      const std::string s = text(l.number, p.id), t = p.text;
      switch (p.at) {
        case WHOLE: EXPECT_EQ(s, t); break;
        case PREFIX: EXPECT_EQ(s.compare(0, t.size(), t), 0) << s; break;
        case SUFFIX:
          // The length test has to come first: with a shorter s the unsigned subtraction would
          // wrap to a huge position and compare would throw.
          EXPECT_TRUE(s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0)
              << s;
          break;
        case INSIDE: EXPECT_NE(s.find(t), std::string::npos) << s; break;
      }
    }
    SCOPED_TRACE(l.name);
    // The credits, the rights notice and the version text end in the same home-page line.
    EXPECT_EQ(last_line(text(l.number, 3)), last_line(text(l.number, 2)));
    EXPECT_EQ(last_line(text(l.number, 5)), last_line(text(l.number, 2)));
    // The error about too few teams names the team menu as its button reads.
    EXPECT_NE(text(l.number, 166).find("\"" + text(l.number, 9) + "\""), std::string::npos);
    // The version text dates its own module's build: "Nov  9 2025 ... 21:46:58".
    const std::regex stamp("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [a-z.]+ "
                           "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\n");
    // The day may start with a blank, as __DATE__ pads days of one digit. The [a-z.]+ part takes
    // whatever word the language puts between date and time.
    EXPECT_TRUE(std::regex_search(text(l.number, 5), stamp));
  }
}

TEST_F(LangTest, TextsGivenWordForWord) {
  struct row {
    int lang, id;
    const char *text;
  } const ROWS[] = {
      {QX_LANG_ENGLISH, 0, "English"},
      {QX_LANG_FRENCH, 0, "Francais"},
      {QX_LANG_GERMAN, 0, "Deutsch"},
      {QX_LANG_DANISH, 0, "Dansk"},
      {QX_LANG_POLISH, 0, "Polski"},
      {QX_LANG_ENGLISH, 16, "Back to QX"},
      {QX_LANG_FRENCH, 16, "Retour a QX"},
      {QX_LANG_GERMAN, 16, "Zurueck zu QX"},
      {QX_LANG_DANISH, 16, "Tilbage til QX"},
      {QX_LANG_POLISH, 16, "Wroc do QX"},
      {QX_LANG_FRENCH, 115, "Il manque "},
      {QX_LANG_FRENCH, 116, " equipe(s)"},
      {QX_LANG_FRENCH, 137, "% calcul "},
      {QX_LANG_FRENCH, 138, "% affichage "},
      {QX_LANG_FRENCH, 139, "Temps calc gradient "},
      {QX_LANG_ENGLISH, 61, "Min "},
      {QX_LANG_ENGLISH, 115, "Waiting for "},
      {QX_LANG_ENGLISH, 116, " team(s)"},
      {QX_LANG_ENGLISH, 137, "% calc "},
      {QX_LANG_ENGLISH, 166,
       "Not enough teams.\nYou must select at least 2 teams from the \"Teams\" menu."},
      {QX_LANG_ENGLISH, 172,
       "Wrong client/server versions.\nServer and client must have the same version (this "
       "client's version is \"5.6.5\")."},
      {QX_LANG_ENGLISH, 186, "OK"},
  };
  for (const row &r : ROWS) EXPECT_EQ(text(r.lang, r.id), r.text) << r.lang << " id " << r.id;
  EXPECT_EQ(text(QX_LANG_FRENCH, 5).find("Ondrel par Brakka\n"), 0u);
  EXPECT_NE(text(QX_LANG_FRENCH, 5).find("\ncompilee le "), std::string::npos);
}

// Room that the users of some texts have: fixed buffers, a field of eight columns, the battle
// message queue's 64 characters (of which a number may take 11).
TEST_F(LangTest, TextsFitWhereTheyAreShown) {
  // Ids first to last, both included, may have max characters, the closing null not counted. For
  // 39 and 40 that is 19: with ':', 'x' and two numbers of four digits it makes 29, and the null
  // fills the 30 bytes.
  struct limit {
    int first, last, max;
    const char *where;
  } const LIMITS[] = {
      {56, 56, 8, "time label, game time written from column 8"},
      {39, 40, 19, "\"%s:%dx%d\" mode label in 30 bytes"},
      {59, 59, 26, "\"%s x%d\" cursor label in 30 bytes"},
      {61, 61, 40, "\"%s%dx%d\" minimum size label in 50 bytes"},
      {77, 77, 27, "\"%d %s\" rate label of 32 characters"},
      {79, 79, 27, "\"%d %s\" rate label of 32 characters"},
      {78, 78, 32, "rate label of 32 characters"},
      {80, 80, 32, "rate label of 32 characters"},
      {132, 133, 29, "toggle state buffer of 29 characters"},
      {160, 160, 32, "score text of 32 characters"},
      {135, 144, 53, "battle message followed by a number"},
      {145, 159, 64, "battle message"},
  };
  for (const language &l : LANGUAGES)
    for (const limit &m : LIMITS)
      for (int id = m.first; id <= m.last; id++)
        EXPECT_LE(text(l.number, id).size(), size_t(m.max))
            << l.name << " id " << id << ": " << m.where;
}

TEST_F(LangTest, LanguageChoiceAndBadIds) {
  for (const language &l : LANGUAGES) {
    SCOPED_TRACE(l.name);
    CONFIG_LANGUAGE = l.number;
    EXPECT_STREQ(qx_lang_string(186), "OK");
    for (int id : BAD_IDS) {
      EXPECT_STREQ(qx_lang_string(id), l.marker) << id;
      EXPECT_STREQ(l.lookup(id), l.marker) << id;
    }
  }
  // Automatic is English.
  for (int id = -1; id <= QX_LANG_TEXT_NUMBER; id++) {
    CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
    const char *automatic = qx_lang_string(id);
    CONFIG_LANGUAGE = QX_LANG_ENGLISH;
    EXPECT_EQ(automatic, qx_lang_string(id)) << id;
  }
  EXPECT_EQ(qx_lang_auto(), QX_LANG_ENGLISH);
  // A language number out of range answers "???" for every id, but language names still work.
  for (int lang : {5, -2, 100, INT_MIN, INT_MAX}) {
    CONFIG_LANGUAGE = lang;
    for (int id : {0, 6, 186, 187, -1})
      EXPECT_STREQ(qx_lang_string(id), "???") << lang << " " << id;
    EXPECT_STREQ(qx_lang_language(0), "English");
  }
}

TEST_F(LangTest, LanguageNamesInTheirOwnLanguage) {
  const char *const NAMES[QX_LANG_NUMBER] = {"English", "Francais", "Deutsch", "Dansk", "Polski"};
  // Automatic, a real language and a number out of range: names are asked for by number, so the
  // current setting must not affect them.
  for (int current : {QX_LANG_AUTOMATIC, QX_LANG_GERMAN, 9}) {
    CONFIG_LANGUAGE = current;
    for (int k = 0; k < QX_LANG_NUMBER; k++) EXPECT_STREQ(qx_lang_language(k), NAMES[k]);
    for (int k : {-1, 5, INT_MIN, INT_MAX}) EXPECT_STREQ(qx_lang_language(k), "???") << k;
  }
}

TEST_F(LangTest, ALanguageChangeShowsAtTheNextLookup) {
  CONFIG_LANGUAGE = QX_LANG_ENGLISH;
  const char *first = qx_lang_string(18);
  EXPECT_STREQ(first, "Back");
  // No qx_lang_init in between: the setting is read at each lookup, so a change needs no further
  // call.
  CONFIG_LANGUAGE = QX_LANG_FRENCH;
  EXPECT_STREQ(qx_lang_string(18), "Retour");
  CONFIG_LANGUAGE = QX_LANG_GERMAN;
  EXPECT_STREQ(qx_lang_string(18), "Zurueck");
  CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
  EXPECT_EQ(qx_lang_string(18), first);  // texts are constants: the same pointer every time
  qx_lang_init();                        // filling again changes nothing
  EXPECT_EQ(qx_lang_string(18), first);
  EXPECT_STREQ(first, "Back");
}

TEST_F(LangTest, UntranslatedLongTexts) {
  // Danish has its own licence (4) but shares notice 185 with English, and Polish shares both.
  // Held as strings, so the checks compare content.
  const std::string en_licence = text(QX_LANG_ENGLISH, 4), en_notice = text(QX_LANG_ENGLISH, 185);
  EXPECT_EQ(text(QX_LANG_DANISH, 185), en_notice);
  EXPECT_EQ(text(QX_LANG_POLISH, 185), en_notice);
  EXPECT_EQ(text(QX_LANG_POLISH, 4), en_licence);
  EXPECT_NE(text(QX_LANG_FRENCH, 185), en_notice);
  EXPECT_NE(text(QX_LANG_GERMAN, 185), en_notice);
  for (int lang : {QX_LANG_FRENCH, QX_LANG_GERMAN, QX_LANG_DANISH})
    EXPECT_NE(text(lang, 4), en_licence) << lang;
  CONFIG_LANGUAGE = QX_LANG_DANISH;
  EXPECT_STREQ(qx_lang_string(187), "??? en");
}

}  // namespace
