// The network game dialog (server address, port, password) and the screens the client sequence
// shows.
#pragma once

int network_game();
struct DIALOG;
// The dialog's seventeen records from the network options, in the current language.
void qx_netgame_build(DIALOG *items);
// A frame at grid place (1, row) of 2 x 10 (width virtual pixels when above 0) with an edit of
// buffer (len characters) one pixel inside it.
void qx_menu_frame_edit(DIALOG *frame, DIALOG *edit, int row, int width, char *buffer, int len);
// One look at the keys in a wait for a server, without a pause: 1 when Esc is held or typed
// (its release waited for, the keys typed meanwhile dropped); F10 and the close button end the
// game. Other keys typed meanwhile are dropped, so none acts on a later screen.
int qx_netgame_wait_poll();

// The port text as the dialog reads it: like atoi, no digits gives 0.
int qx_netgame_read_port(const char *text);