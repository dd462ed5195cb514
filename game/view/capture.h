// Screen capture: shown battle frames and menu screens saved as numbered 8-bit bitmap files in
// the working directory (qx000000.bmp, qx000001.bmp, ...).
#pragma once

extern int QX_CAPTURE_MODE;

int qx_capture_get_mode();
void qx_capture_set_mode(int mode);
// Saves the page being drawn when capture is on: 1 when off or saved (the whole file written),
// 0 when the save failed (nothing is left of it). Numbers whose files exist already are passed
// over for the next free one, never overwritten.
int qx_capture_dump_game();
// Every dialog step: a capture at the frame rate limit, and F9 (on release) switches capture.
int qx_capture_dump_menu();
// The name of picture n ("qx%06d.bmp").
void qx_capture_name(int n, char *out, int size);
// Counter, time and mode back to the start of a run.
void qx_capture_reset();
