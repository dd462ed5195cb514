// Log: every console message goes to standard output and the log file alike.
// Texts are written as they are, never used as a format.
#pragma once

extern int QX_LOG_BEEP;

void log_init();
void log_print_str(const char *text);
void log_print_int(int n);
void log_println();
void log_println_str(const char *text);
void log_println_int(int n);
// A line about the step whose line is open (an error found while loading, say): written at once
// when no line is open, else as soon as the open line has ended, so it never cuts into it.
void log_note_str(const char *text);
void log_flush();
void log_exit();
void log_beep();
void log_set_server_mode();
