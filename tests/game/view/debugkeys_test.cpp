// Battle keys and typed words through a scripted keyboard buffer.
#include "game/view/debugkeys.h"

#include <deque>
#include <string>
#include <vector>

#include "game/battle/army.h"
#include "game/battle/cursor.h"
#include "game/battle/setup.h"
#include "game/core/config.h"
#include "game/core/ticker.h"
#include "game/lang/lang.h"
#include "game/view/capture.h"
#include "game/view/infobar.h"
#include "tests/support/core_util.h"

namespace {

// Types scripted keys into the battle's debug keys and checks the messages and switches that
// follow. type_text and type_key queue codes in TYPED, and script_typed_key, installed as
// CURSOR_KEYS.typed_key, hands them out one by one, then 0 once none are left. frame() plays one
// step: it reads the waiting keys, lets check_code act on them and returns the messages that were
// queued.
std::deque<int> TYPED;
int script_typed_key() {
  if (TYPED.empty()) return 0;
  const int k = TYPED.front();
  TYPED.pop_front();
  return k;
}

void type_text(const std::string &text) {
  for (char c : text) {
    // The scancode goes above the low 8 bits and the character into them: 'c' becomes KEY_A + 2
    // and 'c'. Other characters get scancode 0. The unsigned cast keeps a negative char from
    // spilling over the scancode.
    const int scancode = c >= 'a' && c <= 'z' ? KEY_A + (c - 'a') : (c >= '0' && c <= '9' ? KEY_0 + (c - '0') : 0);
    TYPED.push_back(scancode << 8 | static_cast<unsigned char>(c));
  }
}
// The character byte stays 0, so a key pressed this way adds no letter to a typed word.
void type_key(int scancode) { TYPED.push_back(scancode << 8); }

struct debug_keys : ::testing::Test {
  void SetUp() override {
    qx_info_reset();
    qx_capture_reset();
    CURSOR_KEYS = {};
    CURSOR_KEYS.typed_key = script_typed_key;
    TYPED.clear();
    QX_NETWORK_ON = 0;
    PLAYING_TEAMS = 3;
    CONFIG_WAVE_ON = 1;
    CONFIG_LANGUAGE = 0;
    reset_all_profile();
    reset_code();
    watchdog_reset();
  }
  void TearDown() override {
    CURSOR_KEYS = {};
    qx_info_reset();
    qx_capture_reset();
    QX_NETWORK_ON = 0;
    PAUSE_ON = 0;
  }
  static std::vector<std::string> frame() {
    clear_message();
    watchdog_update();
    check_code();
    std::vector<std::string> q;
    for (int i = 0; i < MESSAGE_NB; i++) q.push_back(MESSAGE[i]);
    return q;
  }
  static std::string text(qx_text_id id) { return qx_lang_string(id); }
};

TEST_F(debug_keys, keywords_are_ten_letters_of_one_prefix) {
  for (int v = -1; v <= 8; v++) {
    const std::string w = qx_keyword_word(v);
    EXPECT_EQ(w.size(), 10u) << w;
    EXPECT_EQ(w.substr(0, 5), std::string(qx_keyword_word(0)).substr(0, 5));
    EXPECT_EQ(w.substr(5), qx_keyword_suffix(v));
  }
}

TEST_F(debug_keys, a_view_keyword_switches_once) {
  type_text(std::string("xx") + qx_keyword_word(7));
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_MESH_SIZE)}));
  EXPECT_EQ(GRAD_TO_DISP, 7);
  EXPECT_TRUE(frame().empty());  // still in the buffer, never matched again
  EXPECT_EQ(GRAD_TO_DISP, 7);
  type_text(qx_keyword_word(0));
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_STANDARD_DISPLAY)}));
  EXPECT_EQ(GRAD_TO_DISP, 0);
}

TEST_F(debug_keys, of_two_views_in_one_frame_the_higher_wins) {
  type_text(qx_keyword_word(7));
  type_text(qx_keyword_word(2));
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_MESH_SIZE)}));
  EXPECT_EQ(GRAD_TO_DISP, 7);
}

TEST_F(debug_keys, gradients_of_teams_that_do_not_play_give_the_normal_picture) {
  type_text(qx_keyword_word(5));  // team 4 of 3
  EXPECT_TRUE(frame().empty());  // no view was on: no message
  EXPECT_EQ(GRAD_TO_DISP, 0);
  type_text(qx_keyword_word(3));  // team 2: accepted
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_GRADIENT_3)}));
  EXPECT_EQ(GRAD_TO_DISP, 3);
  type_text(qx_keyword_word(4));  // team 3 of 3, while a view is on
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_STANDARD_DISPLAY)}));
  EXPECT_EQ(GRAD_TO_DISP, 0);
}

TEST_F(debug_keys, pause_only_in_a_local_battle) {
  type_key(KEY_F3);
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_PAUSE_ON)}));
  EXPECT_EQ(PAUSE_ON, 1);
  type_key(KEY_F3);
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_PAUSE_OFF)}));
  EXPECT_EQ(PAUSE_ON, 0);
  QX_NETWORK_ON = 1;
  type_key(KEY_F3);
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(PAUSE_ON, 0);
}

TEST_F(debug_keys, waves_capture_and_figures) {
  // Profile slots 0-4 averaging 2, 3, 4, 1 and 20 ms; 10 rounds per frame.
  const int ms[] = {2, 3, 4, 1, 20};
  for (int s = 0; s < 5; s++) PROFILE_DATA[s] = {0, 1, ms[s]};
  LOGIC_NUMBER = 10;
  DISPLAY_NUMBER = 1;
  type_key(KEY_F4);
  type_key(KEY_F9);
  type_key(KEY_F5);
  type_key(KEY_F5);  // twice in a frame acts once
  type_key(KEY_F6);
  type_key(KEY_F7);
  type_key(KEY_F8);
  EXPECT_EQ(frame(), (std::vector<std::string>{
                         text(QX_TEXT_DEBUG_FRAMES_PER_SEC) + "50", text(QX_TEXT_DEBUG_ROUNDS_PER_SEC) + "500",
                         text(QX_TEXT_DEBUG_CALC_SHARE) + "25", text(QX_TEXT_DEBUG_DISPLAY_SHARE) + "25",
                         text(QX_TEXT_DEBUG_WAVES_OFF), text(QX_TEXT_DEBUG_CAPTURE_ON)}));
  EXPECT_EQ(CONFIG_WAVE_ON, 0);
  EXPECT_EQ(qx_capture_get_mode(), 1);
  type_text(qx_keyword_word(-1));
  EXPECT_EQ(frame(), (std::vector<std::string>{
                         text(QX_TEXT_DEBUG_SPREAD_GRAD_TIME) + "2", text(QX_TEXT_DEBUG_MOVE_ARMY_TIME) + "3",
                         text(QX_TEXT_DEBUG_DISPLAY_TIME) + "4", text(QX_TEXT_DEBUG_FLIP_TIME) + "1",
                         text(QX_TEXT_DEBUG_OTHER_CALC_TIME) + "10", text(QX_TEXT_DEBUG_GLOBAL_TIME) + "20"}));
  reset_all_profile();  // no figures yet: divisors of 0 count as 1
  type_key(KEY_F5);
  type_key(KEY_F9);
  type_key(KEY_F4);
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_FRAMES_PER_SEC) + "1000",
                                               text(QX_TEXT_DEBUG_WAVES_ON), text(QX_TEXT_DEBUG_CAPTURE_OFF)}));
}

TEST_F(debug_keys, the_buffer_keeps_the_last_64_keys_beyond_128) {
  const std::string word = qx_keyword_word(8);
  type_text(std::string(124, 'z') + word.substr(0, 5));  // 129 keys: the first half of a keyword
  frame();
  EXPECT_EQ(WATCHDOG_KEYS_IN_BUFFER, 129);
  type_text(word.substr(5));
  // Cut to the last 64 before the new keys: the keyword's start is among them.
  EXPECT_EQ(frame(), (std::vector<std::string>{text(QX_TEXT_DEBUG_MESH_STRUCTURE)}));
  EXPECT_EQ(WATCHDOG_KEYS_IN_BUFFER, 64 + 5);
  EXPECT_EQ(GRAD_TO_DISP, 8);
}

TEST_F(debug_keys, a_keyword_split_by_the_cut_is_lost_and_the_buffer_never_overflows) {
  const std::string word = qx_keyword_word(7);
  // The 64 keys kept are all 'z', so the seven letters typed next match nothing.
  type_text(word.substr(0, 3) + std::string(126, 'z'));  // 129: the start is among the dropped keys
  frame();
  type_text(word.substr(3));
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(GRAD_TO_DISP, 0);
  type_text(std::string(5000, 'q'));
  frame();
  EXPECT_EQ(WATCHDOG_KEYS_IN_BUFFER, 1024);
  // The buffer held 64 + 7 = 71 keys, too few for a cut, so 953 more fitted and 4047 stay queued.
  EXPECT_EQ(TYPED.size(), 5000u - (1024 - 64 - 7));
  // The scancode table takes any key without reading past its end.
  TYPED.clear();
  // Scancode 127 with character 255. No update follows, because the reset picks the key up.
  TYPED.push_back(0x7fff);
  watchdog_reset();
  EXPECT_EQ(WATCHDOG_SCANCODE[127], 1);
}

}  // namespace
