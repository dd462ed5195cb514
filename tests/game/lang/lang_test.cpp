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

// Any number as an id, bad ones included.
const char *lookup(int id) { return qx_lang_string(static_cast<qx_text_id>(id)); }

std::string text(int lang, qx_text_id id) {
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

std::string first_line(const std::string &s) { return s.substr(0, s.find('\n')); }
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
    for (int id : {0, 1, 6, 186, 187, -1}) {
      EXPECT_STREQ(l.lookup(id), l.marker) << "id " << id;
      CONFIG_LANGUAGE = l.number;
      EXPECT_STREQ(lookup(id), l.marker) << "id " << id;
    }
    EXPECT_STREQ(qx_lang_language(l.number), l.marker);
  }
  CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
  EXPECT_STREQ(qx_lang_string(QX_TEXT_MAIN_PLAY), "??? en");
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
      const char *p = lookup(id);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p, l.lookup(id));
      const std::string s = p;
      const std::string en = qx_langen_string(id);
      ASSERT_FALSE(s.empty());
      EXPECT_EQ(s.find("???"), std::string::npos);
      for (unsigned char c : s) EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << int(c);

      // The translated licences open with a translator's note paragraph.
      int extra_breaks = (id == QX_TEXT_ABOUT_LICENSE_PAGE &&
                          (l.number == QX_LANG_FRENCH || l.number == QX_LANG_GERMAN || l.number == QX_LANG_DANISH))
                             ? 2
                             : 0;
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
    qx_text_id id;
    where at;
    const char *text;
  } const PIECES[] = {
      {QX_TEXT_WINDOW_TITLE, WHOLE, "Ondrel 5.6.5"},
      {QX_TEXT_QUIT_BACK_TO_QX, SUFFIX, " QX"},
      {QX_TEXT_NETGAME_PASSWORD, SUFFIX, " (*)"},
      {QX_TEXT_NETGAME_PASSWORD_WARNING, PREFIX, "(*) "},
      {QX_TEXT_GRAPHICS_WAVES, SUFFIX, " (F4)"},
      {QX_TEXT_DEBUG_CALC_SHARE, PREFIX, "% "},
      {QX_TEXT_DEBUG_DISPLAY_SHARE, PREFIX, "% "},
      {QX_TEXT_ERROR_NOT_ENOUGH_BIG_DATA, INSIDE, " \"-mem n\""},
      {QX_TEXT_ERROR_WRONG_VERSION, INSIDE, "\"5.6.5\""},
      {QX_TEXT_ABOUT_CREDITS_PAGE, SUFFIX, " " QX_LANG_HOME_PAGE},
      {QX_TEXT_ABOUT_RIGHTS_PAGE, SUFFIX, " " QX_LANG_HOME_PAGE},
      {QX_TEXT_ABOUT_RIGHTS_PAGE, INSIDE, "\n" QX_LANG_COPYRIGHT "\n\n"},
      {QX_TEXT_ABOUT_LICENSE_PAGE, INSIDE, "Version 2"},
      {QX_TEXT_ABOUT_LICENSE_PAGE, INSIDE, "51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA"},
      {QX_TEXT_ABOUT_VERSION_PAGE, SUFFIX, " " QX_LANG_HOME_PAGE},
      {QX_TEXT_ABOUT_VERSION_PAGE, PREFIX, "Ondrel "},
      {QX_TEXT_ABOUT_VERSION_PAGE, INSIDE, "Brakka\n\nv5.6.5 \n\n"},
      {QX_TEXT_SUCCESSOR_NOTICE, INSIDE, "Tessaline"},
      {QX_TEXT_SUCCESSOR_NOTICE, INSIDE, "\n" QX_LANG_SUCCESSOR_PAGE "\n\n"},
  };
  for (const language &l : LANGUAGES) {
    for (const piece &p : PIECES) {
      SCOPED_TRACE(std::string(l.name) + " id " + std::to_string(p.id));
      const std::string s = text(l.number, p.id), t = p.text;
      switch (p.at) {
        case WHOLE: EXPECT_EQ(s, t); break;
        case PREFIX: EXPECT_EQ(s.compare(0, t.size(), t), 0) << s; break;
        case SUFFIX:
          EXPECT_TRUE(s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0)
              << s;
          break;
        case INSIDE: EXPECT_NE(s.find(t), std::string::npos) << s; break;
      }
    }
    SCOPED_TRACE(l.name);
    // The credits, the rights notice and the version text end in the same home-page line.
    const std::string home = last_line(text(l.number, QX_TEXT_ABOUT_CREDITS_PAGE));
    EXPECT_EQ(last_line(text(l.number, QX_TEXT_ABOUT_RIGHTS_PAGE)), home);
    EXPECT_EQ(last_line(text(l.number, QX_TEXT_ABOUT_VERSION_PAGE)), home);
    // The error about too few teams names the team menu as its button reads.
    EXPECT_NE(text(l.number, QX_TEXT_ERROR_NOT_ENOUGH_TEAMS).find("\"" + text(l.number, QX_TEXT_MAIN_TEAMS) + "\""),
              std::string::npos);
    // The version text dates its own module's build: "Nov  9 2025 ... 21:46:58".
    const std::regex stamp("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [a-z.]+ "
                           "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\n");
    EXPECT_TRUE(std::regex_search(text(l.number, QX_TEXT_ABOUT_VERSION_PAGE), stamp));
  }
}

// Texts that their users join to a number or to another text without a separator: one blank
// on the joined side, in every language.
TEST_F(LangTest, JoinedTextsKeepOneBlankOnTheJoinedSide) {
  struct joined {
    qx_text_id first, last;
    bool before, after;
  } const JOINED[] = {
      {QX_TEXT_RULES_MIN, QX_TEXT_RULES_MIN, false, true},
      {QX_TEXT_LOBBY_WAITING_FOR, QX_TEXT_LOBBY_WAITING_FOR, false, true},
      {QX_TEXT_LOBBY_TEAMS, QX_TEXT_LOBBY_TEAMS, true, false},
      {QX_TEXT_DEBUG_FRAMES_PER_SEC, QX_TEXT_DEBUG_GLOBAL_TIME, false, true},
  };
  for (const language &l : LANGUAGES)
    for (const joined &j : JOINED)
      for (int id = j.first; id <= j.last; id++) {
        const std::string s = text(l.number, static_cast<qx_text_id>(id));
        SCOPED_TRACE(std::string(l.name) + " id " + std::to_string(id) + ": \"" + s + "\"");
        ASSERT_NE(s.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(s.find_first_not_of(' '), j.before ? 1u : 0u);
        EXPECT_EQ(s.size() - 1 - s.find_last_not_of(' '), j.after ? 1u : 0u);
      }
}

// Room that the users of some texts have: fixed buffers, a field of eight columns, the battle
// message queue's 64 characters (of which a number may take 11).
TEST_F(LangTest, TextsFitWhereTheyAreShown) {
  struct limit {
    qx_text_id first, last;
    int max;
    const char *where;
  } const LIMITS[] = {
      {QX_TEXT_RULES_TIME, QX_TEXT_RULES_TIME, 8, "time label, game time written from column 8"},
      {QX_TEXT_GRAPHICS_GAME, QX_TEXT_GRAPHICS_MENU, 19, "\"%s:%dx%d\" mode label in 30 bytes"},
      {QX_TEXT_RULES_CURSOR, QX_TEXT_RULES_CURSOR, 26, "\"%s x%d\" cursor label in 30 bytes"},
      {QX_TEXT_RULES_MIN, QX_TEXT_RULES_MIN, 40, "\"%s%dx%d\" minimum size label in 50 bytes"},
      {QX_TEXT_SPEEDS_FRAMES_PER_SEC, QX_TEXT_SPEEDS_FRAMES_PER_SEC, 27, "\"%d %s\" rate label of 32 characters"},
      {QX_TEXT_SPEEDS_ROUNDS_PER_SEC, QX_TEXT_SPEEDS_ROUNDS_PER_SEC, 27, "\"%d %s\" rate label of 32 characters"},
      {QX_TEXT_SPEEDS_NO_FPS_LIMIT, QX_TEXT_SPEEDS_NO_FPS_LIMIT, 32, "rate label of 32 characters"},
      {QX_TEXT_SPEEDS_NO_RPS_LIMIT, QX_TEXT_SPEEDS_NO_RPS_LIMIT, 32, "rate label of 32 characters"},
      {QX_TEXT_MAP_ON, QX_TEXT_MAP_OFF, 29, "toggle state buffer of 29 characters"},
      {QX_TEXT_SCORE_WINNER, QX_TEXT_SCORE_WINNER, 32, "score text of 32 characters"},
      {QX_TEXT_DEBUG_FRAMES_PER_SEC, QX_TEXT_DEBUG_GLOBAL_TIME, 53, "battle message followed by a number"},
      {QX_TEXT_DEBUG_STANDARD_DISPLAY, QX_TEXT_DEBUG_CAPTURE_ON, 64, "battle message"},
  };
  for (const language &l : LANGUAGES)
    for (const limit &m : LIMITS)
      for (int id = m.first; id <= m.last; id++)
        EXPECT_LE(text(l.number, static_cast<qx_text_id>(id)).size(), size_t(m.max))
            << l.name << " id " << id << ": " << m.where;
}

TEST_F(LangTest, LanguageChoiceAndBadIds) {
  for (const language &l : LANGUAGES) {
    SCOPED_TRACE(l.name);
    CONFIG_LANGUAGE = l.number;
    EXPECT_STREQ(qx_lang_string(QX_TEXT_SUCCESSOR_OK), "OK");  // the last id
    for (int id : BAD_IDS) {
      EXPECT_STREQ(lookup(id), l.marker) << id;
      EXPECT_STREQ(l.lookup(id), l.marker) << id;
    }
  }
  // Automatic is English.
  for (int id = -1; id <= QX_LANG_TEXT_NUMBER; id++) {
    CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
    const char *automatic = lookup(id);
    CONFIG_LANGUAGE = QX_LANG_ENGLISH;
    EXPECT_EQ(automatic, lookup(id)) << id;
  }
  EXPECT_EQ(qx_lang_auto(), QX_LANG_ENGLISH);
  // A language number out of range answers "???" for every id, but language names still work.
  for (int lang : {5, -2, 100, INT_MIN, INT_MAX}) {
    CONFIG_LANGUAGE = lang;
    for (int id : {0, 6, 186, 187, -1})
      EXPECT_STREQ(lookup(id), "???") << lang << " " << id;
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
  const qx_text_id id = QX_TEXT_QUICK_BACK;
  CONFIG_LANGUAGE = QX_LANG_ENGLISH;
  const char *first = qx_lang_string(id);
  const std::string english = first;
  EXPECT_EQ(first, qx_langen_string(id));
  CONFIG_LANGUAGE = QX_LANG_FRENCH;
  EXPECT_EQ(qx_lang_string(id), qx_langfr_string(id));
  EXPECT_NE(qx_lang_string(id), english);
  CONFIG_LANGUAGE = QX_LANG_GERMAN;
  EXPECT_EQ(qx_lang_string(id), qx_langde_string(id));
  EXPECT_NE(qx_lang_string(id), english);
  CONFIG_LANGUAGE = QX_LANG_AUTOMATIC;
  EXPECT_EQ(qx_lang_string(id), first);  // texts are constants: the same pointer every time
  qx_lang_init();                        // filling again changes nothing
  EXPECT_EQ(qx_lang_string(id), first);
  EXPECT_EQ(first, english);
}

TEST_F(LangTest, UntranslatedLongTexts) {
  const qx_text_id LICENSE = QX_TEXT_ABOUT_LICENSE_PAGE, NOTICE = QX_TEXT_SUCCESSOR_NOTICE;
  const std::string en_licence = text(QX_LANG_ENGLISH, LICENSE), en_notice = text(QX_LANG_ENGLISH, NOTICE);
  EXPECT_EQ(text(QX_LANG_DANISH, NOTICE), en_notice);
  EXPECT_EQ(text(QX_LANG_POLISH, NOTICE), en_notice);
  EXPECT_EQ(text(QX_LANG_POLISH, LICENSE), en_licence);
  EXPECT_NE(text(QX_LANG_FRENCH, NOTICE), en_notice);
  EXPECT_NE(text(QX_LANG_GERMAN, NOTICE), en_notice);
  for (int lang : {QX_LANG_FRENCH, QX_LANG_GERMAN, QX_LANG_DANISH})
    EXPECT_NE(text(lang, LICENSE), en_licence) << lang;
  // The version page is each language's own, from its first line on.
  const std::string en_version = first_line(text(QX_LANG_ENGLISH, QX_TEXT_ABOUT_VERSION_PAGE));
  for (int lang : {QX_LANG_FRENCH, QX_LANG_GERMAN, QX_LANG_DANISH, QX_LANG_POLISH})
    EXPECT_NE(first_line(text(lang, QX_TEXT_ABOUT_VERSION_PAGE)), en_version) << lang;
  CONFIG_LANGUAGE = QX_LANG_DANISH;
  EXPECT_STREQ(lookup(QX_LANG_TEXT_NUMBER), "??? en");
}

}  // namespace
