#include "game/net/netconf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tests/support/game_server.h"

namespace {

const qx_netconf IN_RANGE{2, 16, 0, 16, 16, 32, 16, 4, 2, 1, 8};

struct check_case {
  int32_t qx_netconf::*field;
  int32_t value;
  int32_t clamped;
  const char *line;
};

TEST(netconf_check, out_of_range_rules_are_clamped_with_one_line_each) {
  const check_case cases[] = {
      {&qx_netconf::fighter_number, 40, 32, "Error: fighter_number is > 40, and should be <= 32\n"},
      {&qx_netconf::game_time, -3, 0, "Error: game_time is -3, and should be >= 0\n"},
      {&qx_netconf::fighter_attack, 17, 16, "Error: fighter_attack is > 17, and should be <= 16\n"},
      {&qx_netconf::cursor_increase_speed, 3, 2, "Error: cursor_increase_speed is > 3, and should be <= 2\n"},
      {&qx_netconf::cpu_advantage, INT_MAX, 4, "Error: cpu_advantage is > 2147483647, and should be <= 4\n"},
      {&qx_netconf::asm_algorithm, INT_MIN, 0, "Error: asm_algorithm is -2147483648, and should be >= 0\n"},
      {&qx_netconf::min_map_res, 9, 8, "Error: min_map_res is > 9, and should be <= 8\n"},
      {&qx_netconf::cpu_vs_human, -1, 0, "Error: cpu_vs_human is -1, and should be >= 0\n"},
      {&qx_netconf::fighter_defense, 100, 16, "Error: fighter_defense is > 100, and should be <= 16\n"},
      {&qx_netconf::fighter_new_health, -7, 0, "Error: fighter_new_health is -7, and should be >= 0\n"},
      {&qx_netconf::number_influence, 20, 16, "Error: number_influence is > 20, and should be <= 16\n"},
  };
  for (const check_case &c : cases) {
    SCOPED_TRACE(c.line);
    qx_netconf rules = IN_RANGE;
    rules.*c.field = c.value;
    testing::internal::CaptureStdout();
    EXPECT_EQ(qx_netconf_check(&rules), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    EXPECT_EQ(rules.*c.field, c.clamped);
    rules.*c.field = IN_RANGE.*c.field;
    EXPECT_EQ(std::memcmp(&rules, &IN_RANGE, sizeof rules), 0);
  }
}

TEST(netconf_check, every_field_is_checked_and_in_range_rules_pass_silently) {
  qx_netconf rules = IN_RANGE;
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_netconf_check(&rules), 1);
  qx_netconf zero{};
  EXPECT_EQ(qx_netconf_check(&zero), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  qx_netconf bad{-1, 99, 8, 8, 8, 16, 8, 0, 1, 1, 99};
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_netconf_check(&bad), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: cursor_increase_speed is -1, and should be >= 0\n"
            "Error: fighter_attack is > 99, and should be <= 16\n"
            "Error: min_map_res is > 99, and should be <= 8\n");
  const qx_netconf want{0, 16, 8, 8, 8, 16, 8, 0, 1, 1, 8};
  EXPECT_EQ(std::memcmp(&bad, &want, sizeof bad), 0);
}

TEST(netconf_wire, rules_go_out_in_record_order_and_come_back_saturated) {
  qx_sock_reset();
  qx_sock_handle a{-1}, b{-1};
  ASSERT_EQ(qx_sock_pair(&a, &b), 1);
  const qx_netconf sent{2, 16, 0, 16, 16, 32, 16, 4, 2, 1, INT_MIN};
  EXPECT_EQ(qx_netconf_send(&a, &sent), 1);
  qx_netconf got;
  EXPECT_EQ(qx_netconf_recv(&b, &got), 1);
  EXPECT_EQ(std::memcmp(&got, &sent, sizeof got), 0);

  qx_sock_send_str(&a, " 40xyz");
  qx_sock_send_str(&a, "99999999999999999999");
  qx_sock_send_str(&a, "");
  qx_sock_close(&a);
  std::memset(&got, 0x55, sizeof got);
  EXPECT_EQ(qx_netconf_recv(&b, &got), 0);
  const qx_netconf partial{40, INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(&got, &partial, sizeof got), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(qx_netconf_check(&got), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Error: cursor_increase_speed is > 40, and should be <= 2\n"
            "Error: fighter_attack is > 2147483647, and should be <= 16\n");
  qx_sock_reset();
}

TEST(netconf_wire, print_logs_every_field) {
  testing::internal::CaptureStdout();
  qx_netconf_print(&IN_RANGE);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.substr(0, 46), "cursor_increase_speed = 2\nfighter_attack = 16\n");
  EXPECT_NE(log.find("\nmin_map_res = 8\n"), std::string::npos);
}

}  // namespace
