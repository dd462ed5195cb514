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

template <int Teams, int Step>
inline __attribute__((always_inline)) void spread(mesh_cell *mesh, mesh_cell *c, int count, int d) {
  constexpr int vectors = (Teams + 1) / 2;
  const lanes keep0 = {keep(Teams, 0, 0), keep(Teams, 0, 1), keep(Teams, 0, 2), keep(Teams, 0, 3)};
  const lanes keep1 = {keep(Teams, 1, 0), keep(Teams, 1, 1), keep(Teams, 1, 2), keep(Teams, 1, 3)};
  const lanes keep2 = {keep(Teams, 2, 0), keep(Teams, 2, 1), keep(Teams, 2, 2), keep(Teams, 2, 3)};
  // A source without a link writes into this cell instead of branching: walls come and go
  // too irregularly for a branch to be predicted.
  mesh_cell sink{};
  const uintptr_t base = reinterpret_cast<uintptr_t>(mesh);
  const uintptr_t sink_addr = reinterpret_cast<uintptr_t>(&sink);
  for (; count > 0; --count, c += Step) {
    // The neighbour of a later source, fetched for writing; a prefetch never faults, so a
    // missing link may aim it anywhere.
    if (count > PREFETCH) {
      const uintptr_t ahead = base + static_cast<uintptr_t>(static_cast<intptr_t>(c[Step * PREFETCH].link[d])) *
                                         sizeof(mesh_cell);
      __builtin_prefetch(reinterpret_cast<const char *>(ahead) + 8, 1, 3);
      __builtin_prefetch(reinterpret_cast<const char *>(ahead) + 55, 1, 3);
    }
    const int32_t l = c->link[d];
    const uintptr_t none = uintptr_t{0} - static_cast<uintptr_t>(l == QX_MESH_NONE);
    const uintptr_t linked = base + static_cast<uintptr_t>(static_cast<intptr_t>(l)) * sizeof(mesh_cell);
    auto *n = reinterpret_cast<mesh_cell *>((linked & ~none) | (sink_addr & none));
    const uint32_t s = static_cast<uint32_t>(c->size);
    const lanes size = {0, s, 0, s};
    const char *src = reinterpret_cast<const char *>(c->side);
    char *dst = reinterpret_cast<char *>(n->side);
    {
      const lanes cand = (load(src) + size) | keep0, old = load(dst);
      store(dst, cand < old ? cand : old);
    }
    if (vectors > 1) {
      const lanes cand = (load(src + 16) + size) | keep1, old = load(dst + 16);
      store(dst + 16, cand < old ? cand : old);
    }
    if (vectors > 2) {
      const lanes cand = (load(src + 32) + size) | keep2, old = load(dst + 32);
      store(dst + 32, cand < old ? cand : old);
    }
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
