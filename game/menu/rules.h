// The rules menu: game time, army size, cursor speed and minimum map size; Advanced and Defaults.
#pragma once

int rules_options();
// The menu's fifteen records with their labels made from the options (the play clock restarted
// for the time label), in the current language.
void qx_rules_build(struct DIALOG *items);
// Slider callbacks: the option set and the label (the item the argument points to) redrawn.
int slider_time(void *label_item, int value);
int slider_cis(void *label_item, int value);
int slider_mmr(void *label_item, int value);

constexpr int QX_TIME_LABEL_SIZE = 14;
constexpr int QX_CIS_LABEL_SIZE = 30;
constexpr int QX_MMR_LABEL_SIZE = 50;

// The game time option and the rules record's game time to value, the play clock restarted;
// the label ("Time    04:00") then shows what is left of it.
void qx_rules_set_time(int value, char *label);
// The label of the current play clock: text 56 in 8 columns, then minutes and seconds.
void qx_rules_time_label(char *label);
// "Cursor x1" to "Cursor x3" from CONFIG_CURSOR_INCREASE_SPEED.
void write_cis_setting(char *label);
// "Min 200x150" from CONFIG_MIN_MAP_RES.
void write_mmr_setting(char *label);
// The rule options back to their defaults, and the record's game time with them.
void qx_rules_defaults();
