#include "game/kernels/gradient_fast.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif
#if defined(__SSE4_1__)
#include <smmintrin.h>
#endif

// Every handled team of a source cell c with a link n in direction d:
//   candidate = c.size + c.side[t].grad_dir (32-bit wrap-around sum)
//   n.side[t].grad_dir = candidate when candidate < n.side[t].grad_dir, both unsigned.
// Storing the unsigned minimum is the same thing. The side records are read as whole 16-byte
// vectors of two teams (target, grad_dir, target, grad_dir); the target lanes and the lanes of
// teams the kernel does not handle get an all-ones candidate, which never wins, so the store
// writes their old values back.

namespace {

#if defined(__SSE2__)

inline __m128i min_u32(__m128i a, __m128i b) {
#if defined(__SSE4_1__)
  return _mm_min_epu32(a, b);
#else
  const __m128i bias = _mm_set1_epi32(INT32_MIN);
  const __m128i a_gt_b = _mm_cmpgt_epi32(_mm_xor_si128(a, bias), _mm_xor_si128(b, bias));
  return _mm_or_si128(_mm_and_si128(a_gt_b, b), _mm_andnot_si128(a_gt_b, a));
#endif
}

// Lanes (target, grad_dir) x 2 of the vector v (teams 2v and 2v+1): all ones where the
// candidate must never win.
constexpr int32_t keep_mask(int teams, int v, int lane) {
  return (lane % 2 == 0 || 2 * v + lane / 2 >= teams) ? -1 : 0;
}

constexpr int PREFETCH = 12;

template <int Teams, int Step>
void spread(mesh_cell *mesh, mesh_cell *c, int count, int d) {
  constexpr int vectors = (Teams + 1) / 2;
  const __m128i keep0 = _mm_set_epi32(keep_mask(Teams, 0, 3), keep_mask(Teams, 0, 2),
                                      keep_mask(Teams, 0, 1), keep_mask(Teams, 0, 0));
  const __m128i keep1 = _mm_set_epi32(keep_mask(Teams, 1, 3), keep_mask(Teams, 1, 2),
                                      keep_mask(Teams, 1, 1), keep_mask(Teams, 1, 0));
  const __m128i keep2 = _mm_set_epi32(keep_mask(Teams, 2, 3), keep_mask(Teams, 2, 2),
                                      keep_mask(Teams, 2, 1), keep_mask(Teams, 2, 0));
  const __m128i grad_lanes = _mm_set_epi32(-1, 0, -1, 0);
  // A source without a link writes into this cell instead of branching: walls come and go
  // too irregularly for the branch to be predicted.
  mesh_cell sink{};
  const uintptr_t base = reinterpret_cast<uintptr_t>(mesh);
  const uintptr_t sink_addr = reinterpret_cast<uintptr_t>(&sink);
  for (; count > 0; --count, c += Step) {
    // The neighbour of a source a few cells ahead, fetched early; a prefetch never faults, so
    // a missing link may point it anywhere.
    if (count > PREFETCH) {
      const intptr_t ahead = c[Step * PREFETCH].link[d];
      _mm_prefetch(reinterpret_cast<const char *>(base + ahead * sizeof(mesh_cell)), _MM_HINT_T0);
    }
    const intptr_t l = c->link[d];
    const uintptr_t none = uintptr_t{0} - static_cast<uintptr_t>(l == QX_MESH_NONE);
    auto *n = reinterpret_cast<mesh_cell *>(((base + static_cast<uintptr_t>(l) * sizeof(mesh_cell)) & ~none) |
                                            (sink_addr & none));
    auto *src = reinterpret_cast<const __m128i *>(c->side);
    auto *dst = reinterpret_cast<__m128i *>(n->side);
    const __m128i size = _mm_and_si128(_mm_set1_epi32(c->size), grad_lanes);
    {
      const __m128i cand = _mm_or_si128(_mm_add_epi32(_mm_loadu_si128(src), size), keep0);
      _mm_storeu_si128(dst, min_u32(cand, _mm_loadu_si128(dst)));
    }
    if (vectors > 1) {
      const __m128i cand = _mm_or_si128(_mm_add_epi32(_mm_loadu_si128(src + 1), size), keep1);
      _mm_storeu_si128(dst + 1, min_u32(cand, _mm_loadu_si128(dst + 1)));
    }
    if (vectors > 2) {
      const __m128i cand = _mm_or_si128(_mm_add_epi32(_mm_loadu_si128(src + 2), size), keep2);
      _mm_storeu_si128(dst + 2, min_u32(cand, _mm_loadu_si128(dst + 2)));
    }
  }
}

#else

template <int Teams, int Step>
void spread(mesh_cell *mesh, mesh_cell *c, int count, int d) {
  for (; count > 0; --count, c += Step) {
    const int32_t l = c->link[d];
    if (l == QX_MESH_NONE) continue;
    mesh_cell &n = mesh[l];
    const uint32_t size = static_cast<uint32_t>(c->size);
    for (int t = 0; t < Teams; t++) {
      const uint32_t cand = size + static_cast<uint32_t>(c->side[t].grad_dir);
      const uint32_t old = static_cast<uint32_t>(n.side[t].grad_dir);
      n.side[t].grad_dir = static_cast<int32_t>(cand < old ? cand : old);
    }
  }
}

#endif

}  // namespace

void boost_gradient_down_2(mesh_cell *m, mesh_cell *f, int n, int d) { spread<2, 1>(m, f, n, d); }
void boost_gradient_down_3(mesh_cell *m, mesh_cell *f, int n, int d) { spread<3, 1>(m, f, n, d); }
void boost_gradient_down_4(mesh_cell *m, mesh_cell *f, int n, int d) { spread<4, 1>(m, f, n, d); }
void boost_gradient_down_5(mesh_cell *m, mesh_cell *f, int n, int d) { spread<5, 1>(m, f, n, d); }
void boost_gradient_down_6(mesh_cell *m, mesh_cell *f, int n, int d) { spread<6, 1>(m, f, n, d); }
void boost_gradient_up_2(mesh_cell *m, mesh_cell *f, int n, int d) { spread<2, -1>(m, f, n, d); }
void boost_gradient_up_3(mesh_cell *m, mesh_cell *f, int n, int d) { spread<3, -1>(m, f, n, d); }
void boost_gradient_up_4(mesh_cell *m, mesh_cell *f, int n, int d) { spread<4, -1>(m, f, n, d); }
void boost_gradient_up_5(mesh_cell *m, mesh_cell *f, int n, int d) { spread<5, -1>(m, f, n, d); }
void boost_gradient_up_6(mesh_cell *m, mesh_cell *f, int n, int d) { spread<6, -1>(m, f, n, d); }
