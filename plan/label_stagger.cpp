#include "plan/label_stagger.h"

#include <algorithm>
#include <numeric>

namespace trimmora::plan {

double TextWidth(const std::string& text, double size) {
  // Characters, not bytes: continuation bytes of UTF-8 do not count.
  const auto chars =
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // The box is ascent plus descent, about 1.15 em of a sans face; an average
  // advance of 0.6 em covers digits and mixed case.
  return static_cast<double>(chars) * 0.6 * size / 1.15;
}

Box TextBox(const Text& t) {
  const double width = TextWidth(t.text, t.size);
  double left = t.anchor.x;
  if (t.align == HAlign::Centre) left -= width / 2;
  if (t.align == HAlign::Right) left -= width;
  return {left, left + width, t.anchor.y - t.size / 2, t.anchor.y + t.size / 2};
}

std::vector<double> StaggerLabels(const std::vector<double>& wanted, double spacing) {
  const std::size_t n = wanted.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return wanted[a] > wanted[b]; });

  // With q_i = y_i + i·spacing (top first) the condition y_i - y_(i+1) >= spacing
  // reads q non-increasing: an isotonic fit, by pooling adjacent violators.
  struct Pool {
    double sum;
    std::size_t count;
    double Mean() const { return sum / static_cast<double>(count); }
  };
  std::vector<Pool> pools;
  for (std::size_t i = 0; i < n; ++i) {
    pools.push_back({wanted[order[i]] + static_cast<double>(i) * spacing, 1});
    while (pools.size() > 1 && pools[pools.size() - 2].Mean() < pools.back().Mean()) {
      pools[pools.size() - 2].sum += pools.back().sum;
      pools[pools.size() - 2].count += pools.back().count;
      pools.pop_back();
    }
  }
  std::vector<double> placed(n);
  std::size_t i = 0;
  for (const Pool& pool : pools) {
    for (std::size_t k = 0; k < pool.count; ++k, ++i) placed[order[i]] = pool.Mean() - static_cast<double>(i) * spacing;
  }
  return placed;
}

void StepClear(Text& text, const std::vector<Box>& taken, double gap) {
  // Each jump puts the text below one box for good, as it only ever moves
  // down: at most one jump per box.
  for (std::size_t jumps = 0; jumps <= taken.size(); ++jumps) {
    const Box box = TextBox(text);
    const auto hit = std::find_if(taken.begin(), taken.end(), [&](const Box& b) { return b.Overlaps(box); });
    if (hit == taken.end()) return;
    text.anchor.y = hit->bottom - gap - text.size / 2;
  }
}

}  // namespace trimmora::plan
