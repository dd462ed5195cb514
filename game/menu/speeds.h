// The speeds menu: the battle's frame and round rate limits.
#pragma once

int speeds_options();
// The menu's nine records with their labels made from the options, in the current language.
void qx_speeds_build(struct DIALOG *items);
// The option set and the label (the item the argument points to) redrawn.
int slider_fps(void *label_item, int value);
int slider_rps(void *label_item, int value);

constexpr int QX_SPEED_LABEL_SIZE = 33;

// "25 frames/s" or "No fps limit" for CONFIG_FRAMES_PER_SEC_LIMIT; the same for rounds.
void write_fps_setting(char *label);
void write_rps_setting(char *label);
