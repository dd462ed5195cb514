/*
 * Entry point that does no work and returns 0 immediately.
 */
#define ALLEGRO_NO_MAGIC_MAIN
int main() { return 0; }
