// Memory pool: one block used as two stacks growing towards each other.
#pragma once
#include <cstddef>

constexpr int QX_BIG_DATA_TABLE_SIZE = 64;
// The largest pool in megabytes, on the command line and when a battle grows the pool.
constexpr int QX_BIG_DATA_MAX_MB = 128;

extern unsigned char *BIG_DATA_PTR;
extern int BIG_DATA_SIZE;
extern int BIG_DATA_TABLE[QX_BIG_DATA_TABLE_SIZE];
extern int BIG_DATA_BOTTOM;
extern int BIG_DATA_TOP;
// Allocates the block; std::malloc, or a stand-in returning std::malloc memory or null, so that
// a shortage can be simulated.
extern void *(*BIG_DATA_ALLOCATOR)(std::size_t size);

void *malloc_big_data();
void reset_big_data();
void *malloc_in_big_data_bottom(int size);
void *malloc_in_big_data_top(int size);
void free_last_big_data_bottom();
int free_last_big_data_top();
int check_free_memory();
