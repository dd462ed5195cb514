// Modal error boxes: one framed text over the menu background, closed by Space, Enter or Esc.
// Each returns 0, which its caller uses as its menu result.
#pragma once

int standard_error(const char *text);
int return_d_close();

int error_not_enough_teams();
int error_not_enough_big_data();
int error_graphics_init_failed();
int error_no_network_support();
int error_unable_to_connect();
int error_not_a_ondrel_server();
int error_wrong_version();
int error_network_problem();
int error_cant_send_map();
int error_cant_receive_map();
int error_server_full();
int error_bad_password();
int error_bad_config_range();
int error_no_random_map();

// Fills the box's three records; the box itself runs them.
void qx_error_build(struct DIALOG *items, const char *text);
