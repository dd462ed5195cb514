#include "game/battle/kernels/gradient_fast.h"

#include <cstdint>
#include <cstring>

// Every handled team of a source cell c with a link n in direction d:
//   candidate = c.size + c.side[t].grad_dir (32-bit wrap-around sum)
//   n.side[t].grad_dir = candidate when candidate < n.side[t].grad_dir, both unsigned.
// Storing the unsigned minimum is the same thing. The side records are taken as 16-byte vectors
// of two teams (target, grad_dir, target, grad_dir); the target lanes and the lanes of teams the
// kernel does not handle get an all-ones candidate, which never wins, so the store writes their
// old values back unchanged.

namespace {

typedef uint32_t lanes __attribute__((vector_size(16)));
typedef uint64_t quads __attribute__((vector_size(16)));

inline lanes load(const void *p) {
  lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(void *p, lanes v) { std::memcpy(p, &v, sizeof v); }

// All ones in the lanes of vector v (teams 2v and 2v + 1) whose candidate must never win.
constexpr uint32_t keep(int teams, int v, int lane) {
  return (lane % 2 == 0 || 2 * v + lane / 2 >= teams) ? 0xffffffffu : 0u;
}

// How many sources ahead the neighbour of a source is fetched.
constexpr int PREFETCH = 64;

// The cell that source c writes: its link d, or sink for none. A conditional move: walls come
// and go too irregularly for a branch to be predicted, and the compiler branches.
inline mesh_cell *target_of(mesh_cell *mesh, const mesh_cell *c, int d, mesh_cell *sink) {
  const int32_t l = c->link[d];
  uintptr_t at = reinterpret_cast<uintptr_t>(mesh) + static_cast<uintptr_t>(static_cast<intptr_t>(l)) * sizeof(mesh_cell);
#if defined(__GNUC__) && defined(__x86_64__)
  asm("cmpl $-1, %1\n\tcmove %2, %0" : "+r"(at) : "r"(l), "r"(reinterpret_cast<uintptr_t>(sink)) : "cc");
#else
  if (l == QX_MESH_NONE) at = reinterpret_cast<uintptr_t>(sink);
#endif
  return reinterpret_cast<mesh_cell *>(at);
}

template <int Teams, int Step>
inline __attribute__((always_inline)) void spread(mesh_cell *mesh, mesh_cell *c, int count, int d) {
  constexpr int vectors = (Teams + 1) / 2;
  const lanes keeps[3] = {{keep(Teams, 0, 0), keep(Teams, 0, 1), keep(Teams, 0, 2), keep(Teams, 0, 3)},
                          {keep(Teams, 1, 0), keep(Teams, 1, 1), keep(Teams, 1, 2), keep(Teams, 1, 3)},
                          {keep(Teams, 2, 0), keep(Teams, 2, 1), keep(Teams, 2, 2), keep(Teams, 2, 3)}};
  mesh_cell sink{};
  // The cell written last and what it got. Along a row the next source is mostly that very
  // cell; taking its words from here instead of memory spares each step the wait for the
  // store before it to reach the load.
  const mesh_cell *written = &sink;
  lanes got[3] = {};
  for (; count > 0; --count, c += Step) {
    // The neighbour of a later source, fetched for writing; a prefetch never faults, so a
    // missing link may aim it anywhere.
    if (count > PREFETCH) {
      const uintptr_t ahead = reinterpret_cast<uintptr_t>(mesh) +
                              static_cast<uintptr_t>(static_cast<intptr_t>(c[Step * PREFETCH].link[d])) * sizeof(mesh_cell);
      __builtin_prefetch(reinterpret_cast<const char *>(ahead) + 8, 1, 3);
      __builtin_prefetch(reinterpret_cast<const char *>(ahead) + 55, 1, 3);
    }
    mesh_cell *n = target_of(mesh, c, d, &sink);
    // x, y and size twice over: the size lands in the team lanes, x and y in the target lanes,
    // which the keep mask sets to all ones anyway.
    uint64_t head;
    std::memcpy(&head, c, sizeof head);
    const lanes size = (lanes)(quads){head, head};
    // A branch, where a select would wait for the load all the same.
    const bool same = c == written;
    const char *src = reinterpret_cast<const char *>(c->side);
    char *dst = reinterpret_cast<char *>(n->side);
#pragma GCC unroll 3
    for (int v = 0; v < vectors; ++v) {
      const lanes from = same ? got[v] : load(src + 16 * v);
      const lanes cand = (from + size) | keeps[v], old = load(dst + 16 * v);
      got[v] = cand < old ? cand : old;
      store(dst + 16 * v, got[v]);
    }
    written = n;
  }
}

}  // namespace

// The unsigned minimum of 32-bit lanes is one instruction from SSE4.1 on and five without: the
// kernels are built for both and the loader picks the one the processor runs.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SSE4_1__) && \
    !defined(__SANITIZE_ADDRESS__)
#define QX_KERNEL __attribute__((target_clones("default", "sse4.1")))
#else
#define QX_KERNEL
#endif

QX_KERNEL void boost_gradient_down_2(mesh_cell *m, mesh_cell *f, int n, int d) { spread<2, 1>(m, f, n, d); }
QX_KERNEL void boost_gradient_down_3(mesh_cell *m, mesh_cell *f, int n, int d) { spread<3, 1>(m, f, n, d); }
QX_KERNEL void boost_gradient_down_4(mesh_cell *m, mesh_cell *f, int n, int d) { spread<4, 1>(m, f, n, d); }
QX_KERNEL void boost_gradient_down_5(mesh_cell *m, mesh_cell *f, int n, int d) { spread<5, 1>(m, f, n, d); }
QX_KERNEL void boost_gradient_down_6(mesh_cell *m, mesh_cell *f, int n, int d) { spread<6, 1>(m, f, n, d); }
QX_KERNEL void boost_gradient_up_2(mesh_cell *m, mesh_cell *f, int n, int d) { spread<2, -1>(m, f, n, d); }
QX_KERNEL void boost_gradient_up_3(mesh_cell *m, mesh_cell *f, int n, int d) { spread<3, -1>(m, f, n, d); }
QX_KERNEL void boost_gradient_up_4(mesh_cell *m, mesh_cell *f, int n, int d) { spread<4, -1>(m, f, n, d); }
QX_KERNEL void boost_gradient_up_5(mesh_cell *m, mesh_cell *f, int n, int d) { spread<5, -1>(m, f, n, d); }
QX_KERNEL void boost_gradient_up_6(mesh_cell *m, mesh_cell *f, int n, int d) { spread<6, -1>(m, f, n, d); }
