// The network game dialog (server address, port, password) and the screens the client sequence
// shows.
#pragma once

int network_game();
// A frame at grid place (1, row) of 2 x 10 (width virtual pixels when above 0) with an edit of
// buffer (len characters) one pixel inside it.
struct DIALOG;
void qx_menu_frame_edit(DIALOG *frame, DIALOG *edit, int row, int width, char *buffer, int len);
// Puts the menus' screens into the client sequence's seam.
void qx_netgame_install_ui();

// The port text as the dialog reads it: like atoi, no digits gives 0.
int qx_netgame_read_port(const char *text);