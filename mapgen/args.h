// The generator's command line: its settings, the help, list and version texts.
#pragma once

// Settings from the command line.
extern char *filename;  // null until an output option is given
extern int size;
extern int grid_size;
extern int func_id;

// Reads the command line into the settings, or prints the list, the help or the version text and ends
// the program; an unknown argument, or an output name of a format it cannot write, ends it with
// code 1.
void do_args(int argc, char **argv);
void print_help();
void print_version();

// A decimal integer as the options read it: leading blanks and one sign, up to the first other
// character, 0 when there is no number; values beyond int saturate at its limits.
int parse_int(const char *s);
